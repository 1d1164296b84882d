/*
 * Looks up template parts by name among a root's descendants. One lookup fills only an empty
 * reference, one creates a missing child, and one gathers a numbered run into a list.
 */
#include "game/combat/enemies/TemplateParts.h"

#include <string>

namespace game::template_parts {

void FindPart(const engine::GameObject& root, engine::Ref<engine::GameObject>& part, std::string_view name) {
    if (!part) {
        part = root.FindInDescendants(name);
    }
}

engine::GameObject& Part(engine::GameObject& root, std::string_view name) {
    if (engine::GameObject* found = root.FindInDescendants(name)) {
        return *found;
    }
    return *engine::GameObject::Create(std::string(name), &root);
}

std::vector<engine::Ref<engine::GameObject>> PartList(const engine::GameObject& root,
                                                      std::string_view prefix) {
    std::vector<engine::Ref<engine::GameObject>> parts;
    // The search stops at the first gap: with parts 0, 1 and 3 present, the list holds 0 and 1.
    for (int number = 0;; ++number) {
        engine::GameObject* part = root.FindInDescendants(std::string(prefix) + std::to_string(number));
        if (part == nullptr) {
            return parts;
        }
        parts.emplace_back(part);
    }
}

}  // namespace game::template_parts
