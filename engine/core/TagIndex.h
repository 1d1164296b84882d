// The objects of each tag in creation order, which is the runtime's order of objects, so that finding
// the objects of a tag walks those alone however many others the world holds. Destroyed objects stay
// listed until the runtime releases them.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
public:
    // A new object is the newest of all, so it joins the end of its tag's list.
    void AddNewest(GameObject& object);
    void Retag(GameObject& object, std::string_view previousTag);
    void DropDestroyed();

    std::span<GameObject* const> Tagged(std::string_view tag) const;

private:
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view tag) const { return std::hash<std::string_view>{}(tag); }
    };
    using TaggedObjects = std::vector<GameObject*>;

    static bool CreatedBefore(const GameObject* a, const GameObject* b);

    TaggedObjects& ListOf(std::string_view tag);

    std::unordered_map<std::string, TaggedObjects, TagHash, std::equal_to<>> lists;
};

}  // namespace engine
