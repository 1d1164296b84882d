#include "game/core/AccessObjectParts.h"

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

// One looping pose; the open and used-up looks are the two bools a renderer reads.
std::shared_ptr<const engine::AnimatorController> AccessObjectController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back(
        {.name = "Idle", .length = 1.0f, .loop = true, .frameRate = 60.0f, .events = {}});
    controller->parameters = {{"isOpen", engine::AnimatorParameterType::Bool},
                              {"isUseEnd", engine::AnimatorParameterType::Bool}};
    return controller;
}

template <class Part>
Part* Ensured(engine::GameObject& object) {
    Part* part = object.GetComponent<Part>();
    return part ? part : object.AddComponent<Part>();
}

// The label only shows where the heroine stands: it must never take the pointer from the room.
void AddLabelCanvas(engine::GameObject& label) {
    Ensured<engine::Canvas>(label)->renderMode = engine::RenderMode::WorldSpace;
    for (engine::Graphic* graphic : label.GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->raycastTarget = false;
    }
}

}  // namespace

void AccessObjectParts::Awake() {
    engine::GameObject& object = gameObject();
    if (!object.GetComponent<engine::BoxCollider2D>()) {
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize({width, height});
        box->SetTrigger(true);
    }
    if (!object.GetComponent<engine::Animator>()) {
        object.AddComponent<engine::Animator>()->SetController(AccessObjectController());
    }
    if (engine::Transform* label = object.transform().Find("canvas")) {
        AddLabelCanvas(label->gameObject());
    }
    for (std::string_view sprite : {"ItemSprite", "AddObject_0"}) {
        if (engine::Transform* child = object.transform().Find(sprite)) {
            Ensured<engine::SpriteRenderer>(child->gameObject());
        }
    }
}

}  // namespace game
