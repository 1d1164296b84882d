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
#include "game/core/AccessObject.h"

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

// The placeholder look of each kind: one sprite name per kind, so that each shows in its own colour.
// Rooms stand an object's root a little above the floor and the gate's higher, so each look reaches a
// little below the floor's top, which hides its foot.
struct Look {
    const char* sprite;
    engine::Vector2 size;
};

Look LookOf(AccessObject::AccessType kind) {
    using Kind = AccessObject::AccessType;
    switch (kind) {
        case Kind::GunBox:
            return {"MapObject_GunBox", {0.34f, 0.26f}};
        case Kind::Gate:
            return {"MapObject_Gate", {0.36f, 1.1f}};
        case Kind::SelkaCharm:
            return {"MapObject_CharmBox", {0.3f, 0.26f}};
        case Kind::ZorizaChip:
            return {"MapObject_ChipBox", {0.3f, 0.26f}};
        case Kind::TrashBox:
            return {"MapObject_TrashBox", {0.26f, 0.3f}};
        case Kind::ChipSelector:
            return {"MapObject_ChipSelector", {0.3f, 0.3f}};
        case Kind::Shop:
            return {"MapObject_Shop", {0.5f, 0.4f}};
        case Kind::SoulPod:
            return {"MapObject_SoulPod", {0.24f, 0.4f}};
        case Kind::WorkBench:
            return {"MapObject_WorkBench", {0.46f, 0.26f}};
        case Kind::MedicalStand:
            return {"MapObject_MedicalStand", {0.22f, 0.36f}};
    }
    return {"", {}};
}

// Under the walls and the heroine, whose sprites sort from 0 up.
constexpr int kBodySortingOrder = -2;
// What an object shows above its body (an offered item, a soul pod's character) sits over the body.
constexpr int kShownSortingOrder = -1;
constexpr engine::Vector2 kShownSize{0.2f, 0.2f};

void AddBody(engine::GameObject& object) {
    const AccessObject* access = object.GetComponent<AccessObject>();
    if (!access || object.GetComponent<engine::SpriteRenderer>()) {
        return;
    }
    const Look look = LookOf(access->accesstype);
    auto* body = object.AddComponent<engine::SpriteRenderer>();
    body->sprite = look.sprite;
    body->size = look.size;
    body->sortingOrder = kBodySortingOrder;
}

void AddShownSprite(engine::GameObject& child) {
    if (child.GetComponent<engine::SpriteRenderer>()) {
        return;
    }
    auto* shown = child.AddComponent<engine::SpriteRenderer>();
    shown->size = kShownSize;
    shown->sortingOrder = kShownSortingOrder;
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
    AddBody(object);
    for (std::string_view sprite : {"ItemSprite", "AddObject_0"}) {
        if (engine::Transform* child = object.transform().Find(sprite)) {
            AddShownSprite(child->gameObject());
        }
    }
}

}  // namespace game
