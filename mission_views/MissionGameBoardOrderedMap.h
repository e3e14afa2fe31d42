#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace jyr::views {

// Values by int key, kept in the order they were added (the order the boards
// and slots were found in the scene).
template <class T>
class InsertionOrderedMap {
public:
    using Entry = std::pair<int, T>;

    bool Contains(int key) const { return Find(key) != nullptr; }
    const T* Find(int key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    T* Find(int key) {
        for (Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // False (and nothing changed) when the key is already there.
    bool Add(int key, T value) {
        if (Contains(key)) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }
    void Clear() { entries.clear(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace jyr::views
