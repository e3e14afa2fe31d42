#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

// A kind of resource: a type with the file name endings it is stored under
// and a reader that answers the loaded resource or an error text.
//
//     struct SoundClip {
//         static constexpr std::string_view KIND = "sound clip";
//         static std::vector<std::string> Extensions() { return {".wav", ".ogg"}; }
//         static Outcome<std::shared_ptr<SoundClip>> Read(const std::filesystem::path& file);
//     };
template <class T>
concept ResourceKind = requires(const std::filesystem::path& file) {
    { T::KIND } -> std::convertible_to<std::string_view>;
    { T::Extensions() } -> std::convertible_to<std::vector<std::string>>;
    { T::Read(file) } -> std::same_as<Outcome<std::shared_ptr<T>>>;
};

// Resources by path ("Gui_Assets/Prefabs/Card", "Sounds/FX/Click"), read from
// the assets folder: the path plus one of its kind's extensions. A resource
// is read once and then answered from the cache. A missing or unreadable one
// logs an error naming the path and answers null (it is not cached, so a file
// that appears later is found).
class Resources {
public:
    explicit Resources(std::filesystem::path assetsRoot);

    const std::filesystem::path& Root() const { return root; }
    void SetRoot(std::filesystem::path assetsRoot);
    void ClearCache() { cache.clear(); }

    template <ResourceKind T>
    std::shared_ptr<const T> Load(std::string_view path);

    // The file a resource path names; fails when the path is not a plain
    // relative path inside the assets folder or no file with one of the
    // extensions exists.
    Outcome<std::filesystem::path> Locate(std::string_view path, const std::vector<std::string>& extensions) const;

    // The path a cached resource was loaded under; empty when it is not in
    // the cache (made in code, or never loaded).
    std::string PathOf(const void* resource) const;
    template <ResourceKind T>
    std::string PathOf(const T* resource) const {
        return PathOf(static_cast<const void*>(resource));
    }
    // Every cached resource of a kind, with its path.
    template <ResourceKind T>
    std::vector<std::pair<std::string, std::shared_ptr<const T>>> Cached() const {
        std::vector<std::pair<std::string, std::shared_ptr<const T>>> found;
        for (const auto& [key, value] : cache) {
            if (key.first == std::type_index(typeid(T))) found.emplace_back(key.second, std::static_pointer_cast<const T>(value));
        }
        return found;
    }

    // True for a non-empty relative path without '..', '.', '\\' or empty segments.
    static bool IsSafeRelativePath(std::string_view path);

private:
    void ReportFailure(std::string_view kind, std::string_view path, const std::string& error) const;

    std::filesystem::path root;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>, std::less<>> cache;
};

template <ResourceKind T>
std::shared_ptr<const T> Resources::Load(std::string_view path) {
    const auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
    if (auto found = cache.find(key); found != cache.end()) return std::static_pointer_cast<const T>(found->second);
    const Outcome<std::filesystem::path> file = Locate(path, T::Extensions());
    if (!file) {
        ReportFailure(T::KIND, path, file.error);
        return nullptr;
    }
    Outcome<std::shared_ptr<T>> loaded = T::Read(*file.value);
    if (!loaded || !*loaded.value) {
        ReportFailure(T::KIND, path, loaded.error);
        return nullptr;
    }
    cache.emplace(key, *loaded.value);
    return *loaded.value;
}

}  // namespace eng
