// A list that several holders keep as the same object: copying a SharedList shares it, so the run
// record and a live gun (or the heroine's gauge maxima) see each other's changes. It is never null.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/RecordJson.h"

namespace game {

template <class T>
class SharedList {
public:
    SharedList() : items(std::make_shared<std::vector<T>>()) {}
    SharedList(std::initializer_list<T> values) : items(std::make_shared<std::vector<T>>(values)) {}
    explicit SharedList(std::vector<T> values) : items(std::make_shared<std::vector<T>>(std::move(values))) {}
    // Copies share; there is deliberately no move, which would leave an empty holder behind.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    std::vector<T>& get() const { return *items; }
    std::vector<T>* operator->() const { return items.get(); }
    T& operator[](size_t index) const { return (*items)[index]; }
    size_t size() const { return items->size(); }
    bool empty() const { return items->empty(); }
    auto begin() const { return items->begin(); }
    auto end() const { return items->end(); }
    void push_back(const T& value) const { items->push_back(value); }
    void clear() const { items->clear(); }
    // Sets every entry to T{} in place, keeping the length.
    void Zero() const { std::fill(items->begin(), items->end(), T{}); }

    bool IsSameList(const SharedList& other) const { return items == other.items; }
    // Equal contents, shared or not.
    bool operator==(const SharedList& other) const { return *items == *other.items; }

private:
    std::shared_ptr<std::vector<T>> items;
};

template <class T>
void to_json(nlohmann::json& out, const SharedList<T>& list) {
    out = list.get();
}

// A stored list becomes a new list object, so loading never changes a list that a live gun shares.
template <class T>
bool ReadJsonValue(const nlohmann::json& stored, SharedList<T>& list) {
    std::vector<T> read;
    if (!ReadJsonValue(stored, read)) {
        return false;
    }
    list = SharedList<T>(std::move(read));
    return true;
}

}  // namespace game
