/*
 * Creates a coloured number label for each hit or heal and lets it expire by itself. CreateInScene
 * builds the canvas object, Awake registers it as the shared instance, and DamagePopUp hangs each
 * label under it.
 */
#include "game/ui/battle/DamageUI.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// By pop type: normal, critical, the heroine's loss, a heal.
constexpr std::array<engine::Color, 4> kPopColours = {
    {{1, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0.2f, 0.2f, 1}, {0.3f, 1, 0.4f, 1}}};

}  // namespace

DamageUI* DamageUI::CreateInScene() {
    engine::GameObject* root = engine::GameObject::Create("DamageUI");
    root->AddComponent<engine::Canvas>();
    return root->AddComponent<DamageUI>();
}

void DamageUI::Awake() {
    RegisterInstance(*this);
}

void DamageUI::DamagePopUp(int _SetCount, engine::Vector2 _SetPosition, PopType SetPopType) {
    engine::GameObject* pop = engine::GameObject::Create("DamagePop", &gameObject());
    pop->transform().SetPosition({_SetPosition.x, _SetPosition.y, 0.0f});
    auto* label = pop->AddComponent<engine::Text>();
    label->SetText(std::to_string(_SetCount));
    // The enum value is the index, so the colour table must keep the order of PopType: Heal is 3
    // and takes the fourth colour, green.
    label->color = kPopColours[static_cast<size_t>(SetPopType)];
    // The delayed destroy is a pop's whole clean-up, so pops overlap freely and no list of them is
    // kept.
    engine::Destroy(pop, kPopSeconds);
}

}  // namespace game
