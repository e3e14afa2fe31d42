#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jyr::model {

// A dictionary with text keys that keeps its entries in the order they were
// added (the order its file lists them in). A key appears at most once.
template <class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<std::string, TValue>;

    // Adds the pair; false, leaving the dictionary unchanged, when the key is already there.
    bool Add(std::string key, TValue value) {
        auto [it, inserted] = index.try_emplace(key, entries.size());
        if (!inserted) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    const TValue* Find(const std::string& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    TValue* Find(const std::string& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }

    bool ContainsKey(const std::string& key) const { return index.count(key) != 0; }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        index.clear();
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace jyr::model
