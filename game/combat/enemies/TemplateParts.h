// The parts of an enemy's or an attack's template are its descendants named after them. A single part
// the template lacks can be made, empty, when the object wakes, so that it always has every part it
// moves, turns or draws and never tests for one during play; a numbered list of parts may be empty.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::template_parts {

// A part wired before the object wakes is kept; otherwise it becomes the descendant of that name, or
// stays null when there is none.
void FindPart(const engine::GameObject& root, engine::Ref<engine::GameObject>& part, std::string_view name);

// The descendant of `root` with this name, or a new child of that name.
engine::GameObject& Part(engine::GameObject& root, std::string_view name);

// The T on that part, added when the part has none.
template <class T>
T& PartWith(engine::GameObject& root, std::string_view name) {
    engine::GameObject& part = Part(root, name);
    T* found = part.GetComponent<T>();
    return found != nullptr ? *found : *part.AddComponent<T>();
}

// The descendants named prefix + 0, prefix + 1, ... up to the first number missing; a list may be empty.
std::vector<engine::Ref<engine::GameObject>> PartList(const engine::GameObject& root,
                                                      std::string_view prefix);

}  // namespace game::template_parts
