// Lists are ordered by creation sequence, so a retagged object finds its place by binary search.
#include "engine/core/TagIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool TagIndex::CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->creationSequence < b->creationSequence;
}

TagIndex::TaggedObjects& TagIndex::ListOf(std::string_view tag) {
    auto found = lists.find(tag);
    if (found == lists.end()) {
        found = lists.emplace(std::string(tag), TaggedObjects()).first;
    }
    return found->second;
}

void TagIndex::AddNewest(GameObject& object) {
    ListOf(object.tag()).push_back(&object);
}

// A destroyed object may already be out of its list, and is never found again anyway.
void TagIndex::Retag(GameObject& object, std::string_view previousTag) {
    TaggedObjects& previous = ListOf(previousTag);
    auto listed = std::lower_bound(previous.begin(), previous.end(), &object, CreatedBefore);
    if (listed != previous.end() && *listed == &object) {
        previous.erase(listed);
    }
    if (object.isDestroyed()) {
        return;
    }
    TaggedObjects& current = ListOf(object.tag());
    current.insert(std::upper_bound(current.begin(), current.end(), &object, CreatedBefore), &object);
}

void TagIndex::DropDestroyed() {
    for (auto& entry : lists) {
        std::erase_if(entry.second, [](const GameObject* object) { return object->isDestroyed(); });
    }
}

std::span<GameObject* const> TagIndex::Tagged(std::string_view tag) const {
    auto found = lists.find(tag);
    return found != lists.end() ? std::span<GameObject* const>(found->second)
                                : std::span<GameObject* const>();
}

}  // namespace engine
