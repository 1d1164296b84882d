// A list whose elements are the children of a content object, in sibling order, and which the player
// may drag into a new order while dragging is on: an element pressed and released over another takes
// that one's place. Moving an element is what a finished drag does.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;

class ReorderableList : public Behaviour {
public:
    Ref<GameObject> content;  // this object when empty

    bool isDraggable() const { return draggable; }
    void SetDraggable(bool enabled) { draggable = enabled; }

    // Destroys every element object.
    void Clear();
    // Moves the object under the content, after the last element.
    void Add(GameObject& element);
    // The elements in their current order; ones being destroyed are no longer elements.
    std::vector<GameObject*> Items();
    // Drops the element at index `from` so that it lands at index `to`; refused with a log line while
    // dragging is off or for an index outside the list.
    bool Move(int from, int to);
    // A drag of `element` released at the screen point: it moves to the element under the point.
    void Drop(GameObject& element, Vector2 screenPoint);

private:
    GameObject& Content();

    bool draggable = true;
};

// Added to every element, so that a press on the element itself, and not on a widget inside it,
// drags it.
class ReorderableListElement : public Behaviour, public PointerHandler {
public:
    Ref<ReorderableList> list;

    void OnPointerUp(const PointerEventData& event) override;
};

}  // namespace engine
