// The sibling order of the content's children is the list's only state, so the order read back is
// always the order shown.
#include "engine/ui/ReorderableList.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Edits the order of the content's children directly, reading them afresh for each operation
// through Items. A finished drag runs from the element's OnPointerUp to Drop, which turns the
// screen point into two indices, and then to Move, which checks them and changes the sibling
// order. Elements find their list through the reference that Add sets.
GameObject& ReorderableList::Content() {
    return content ? *content : gameObject();
}

void ReorderableList::Clear() {
    // Destruction waits for the end of the frame; hidden and detached, the elements leave the list now.
    for (GameObject* element : Items()) {
        // Items returned a separate vector, so detaching children does not disturb this loop.
        element->SetActive(false);
        element->transform().SetParent(nullptr, false);
        Destroy(element);
    }
}

void ReorderableList::Add(GameObject& element) {
    element.transform().SetParent(&Content().transform(), false);
    // Matters when the element is already under the content: adding it again moves it to the end.
    // Its existing handle is likewise reused, not doubled.
    element.transform().SetAsLastSibling();
    auto* handle = element.GetComponent<ReorderableListElement>();
    (handle != nullptr ? *handle : *element.AddComponent<ReorderableListElement>()).list = this;
}

std::vector<GameObject*> ReorderableList::Items() {
    std::vector<GameObject*> elements;
    for (GameObject* child : Content().children()) {
        if (!child->isDestroyed()) {
            elements.push_back(child);
        }
    }
    return elements;
}

bool ReorderableList::Move(int from, int to) {
    std::vector<GameObject*> elements = Items();
    int count = static_cast<int>(elements.size());
    if (!draggable) {
        Log::Warning("ReorderableList " + name() + ": dragging is off, move refused");
        return false;
    }
    if (from < 0 || from >= count || to < 0 || to >= count) {
        Log::Warning("ReorderableList " + name() + ": move from " + std::to_string(from) + " to " +
                     std::to_string(to) + " is outside the " + std::to_string(count) + " elements");
        return false;
    }
    // List and sibling indices can differ, because children being destroyed are skipped in the
    // list but may still hold a sibling place. With children A, a dying X and B, B is list index 1
    // but sibling 2.
    int targetSibling = elements[to]->transform().GetSiblingIndex();
    elements[from]->transform().SetSiblingIndex(targetSibling);
    return true;
}

void ReorderableList::Drop(GameObject& element, Vector2 screenPoint) {
    const std::vector<GameObject*> elements = Items();
    const auto dragged = std::find(elements.begin(), elements.end(), &element);
    // Where elements overlap, the first in sibling order wins.
    const auto under = std::find_if(elements.begin(), elements.end(), [screenPoint](GameObject* other) {
        return RectTransform::Of(*other).ContainsScreenPoint(screenPoint);
    });
    // A press released over the same element, such as a plain click, changes nothing.
    if (dragged == elements.end() || under == elements.end() || dragged == under) {
        return;
    }
    Move(static_cast<int>(dragged - elements.begin()), static_cast<int>(under - elements.begin()));
}

void ReorderableListElement::OnPointerUp(const PointerEventData& event) {
    if (list) {
        // The release goes to the handler that took the press, so this object is the dragged one
        // wherever the pointer ends up.
        list->Drop(gameObject(), event.position);
    }
}

}  // namespace engine
