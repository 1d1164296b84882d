// A screen-space canvas of 1000 x 1000 canvas units (= screen pixels) with an event system, and a
// helper that places widgets by their lower-left corner and size in those units.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UiTestScene : public ::testing::Test {
protected:
    Runtime runtime;
    InputSystem input;
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = MakeCanvas("MainUI_Root", 0);

    static Canvas* MakeCanvas(std::string name, int sortingOrder) {
        Canvas* made = GameObject::Create(std::move(name))->AddComponent<Canvas>();
        made->referenceResolution = {1000.0f, 1000.0f};
        made->sortingOrder = sortingOrder;
        return made;
    }

    // An object whose rectangle spans lowerLeft .. lowerLeft + size in its parent's lower-left frame.
    static GameObject* Place(std::string name, GameObject& parent, Vector2 lowerLeft, Vector2 size) {
        GameObject* object = GameObject::Create(std::move(name), &parent);
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(lowerLeft);
        return object;
    }

    // A widget of type T with an image to catch the pointer.
    template <class T>
    T* PlaceWidget(std::string name, GameObject& parent, Vector2 lowerLeft, Vector2 size) {
        GameObject* object = Place(std::move(name), parent, lowerLeft, size);
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }

    // A tap fed to the input and played over two frames.
    void Tap(Vector2 screenPoint) {
        input.PointerDown(screenPoint);
        runtime.Step();
        input.PointerUp(screenPoint);
        runtime.Step();
    }
};

}  // namespace engine
