#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
        if (slots.empty()) {
            if (IndexOf(key) != NONE) return false;
            entries.emplace_back(std::move(key), std::move(value));
            if (entries.size() > LINEAR_LIMIT) Rebuild();
            return true;
        }
        // One probe finds either the key or the free slot it belongs in.
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = Hash(key) & mask;
        for (; slots[slot] != 0; slot = (slot + 1) & mask) {
            if (entries[slots[slot] - 1].first == key) return false;
        }
        entries.emplace_back(std::move(key), std::move(value));
        slots[slot] = static_cast<std::uint32_t>(entries.size());
        // Kept at most half full, so that probes stay short and always end.
        if (entries.size() * 2 > slots.size()) Rebuild();
        return true;
    }

    const TValue* Find(std::string_view key) const {
        std::size_t at = IndexOf(key);
        return at == NONE ? nullptr : &entries[at].second;
    }
    TValue* Find(std::string_view key) {
        std::size_t at = IndexOf(key);
        return at == NONE ? nullptr : &entries[at].second;
    }

    bool ContainsKey(std::string_view key) const { return IndexOf(key) != NONE; }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        slots.clear();
    }
    // Room for `count` entries in all, so that filling does not move them again and again.
    void Reserve(std::size_t count) { entries.reserve(count); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    // Most tables hold a handful of entries (a text's name and description):
    // these are searched in order, with no hash table to build and free.
    static constexpr std::size_t LINEAR_LIMIT = 8;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    std::size_t IndexOf(std::string_view key) const {
        if (slots.empty()) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].first == key) return i;
            }
            return NONE;
        }
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            std::uint32_t stored = slots[slot];
            if (stored == 0) return NONE;
            if (entries[stored - 1].first == key) return stored - 1;
        }
    }

    // Indexes every entry afresh in a table a quarter full.
    void Rebuild() {
        std::size_t size = 32;
        while (size < entries.size() * 4) size *= 2;
        slots.assign(size, 0);
        const std::size_t mask = size - 1;
        for (std::size_t at = 0; at < entries.size(); ++at) {
            std::size_t slot = Hash(entries[at].first) & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = static_cast<std::uint32_t>(at + 1);
        }
    }

    std::vector<Entry> entries;
    // Open addressing over the entries: each slot holds an entry's position plus one, 0 when free.
    std::vector<std::uint32_t> slots;
};

}  // namespace jyr::model
