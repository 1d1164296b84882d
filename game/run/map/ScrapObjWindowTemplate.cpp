// The trash box window: its offer groups stacked down the screen, each a row of four offers over its
// take button, then the gun switch, the reroll button with the advert beside it, and the close button.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ScrapObjWindow.h"

namespace game {
namespace {

using namespace access_window_parts;

constexpr engine::Vector2 kGroupSize{960.0f, 360.0f};
constexpr float kTopGroupHeight = 560.0f;
// With groups 360 high, this leaves a gap of 40 between one group and the next.
constexpr float kGroupPitch = 400.0f;
constexpr engine::Vector2 kSlotSize{170.0f, 170.0f};
// Measured from centre to centre, so the gap between offers stays at kOfferSpacing.x if the slot
// size changes.
constexpr float kSlotPitch = kSlotSize.x + kOfferSpacing.x;
constexpr float kSlotRowHeight = 70.0f;
constexpr engine::Vector2 kTakeButtonSize{400.0f, 100.0f};
// Measured from the group's centre: the slots reach down to 70 - 85 = -15 and this button up to
// -110 + 50 = -60, which keeps them 45 apart.
constexpr float kTakeButtonHeight = -110.0f;
constexpr float kPictureInset = 20.0f;
constexpr float kSwitchHeight = -470.0f;
constexpr engine::Vector2 kSwitchMarkSize{60.0f, 60.0f};
constexpr float kSwitchMarkInset = 60.0f;
constexpr engine::Color kSwitchMarkColor{0.3f, 0.9f, 0.4f, 1.0f};
constexpr engine::Vector2 kAdButtonSize{150.0f, 150.0f};
constexpr float kAdButtonOffset = 420.0f;
// The reroll button's caption sits over its price.
constexpr float kRerollHalf = kWideButtonSize.y / 2.0f;

// A slot's button with its rarity frame and the picture inside it.
engine::GameObject* AddSlot(ScrapObjWindowGroup& group, engine::GameObject& groupRoot, size_t slot) {
    engine::GameObject* button = AddButtonObject(groupRoot, "ButtonObj_" + std::to_string(slot));
    // Four slots give a middle of 1.5, so they sit at -1.5, -0.5, 0.5 and 1.5 pitches and the row
    // is centred on its group.
    const float middle = static_cast<float>(ScrapObjWindowGroup::kSlotCount - 1) / 2.0f;
    PlaceAt(*button, kCenter, {(static_cast<float>(slot) - middle) * kSlotPitch, kSlotRowHeight}, kSlotSize);
    auto* frame = AddChildWith<engine::Image>(*button, "RarityFrame");
    Stretch(frame->gameObject());
    // Neither the frame nor the picture takes raycasts, so a tap on them reaches the slot's
    // button.
    frame->raycastTarget = false;
    auto* picture = AddChildWith<engine::Image>(*button, "ItemIcon");
    Stretch(picture->gameObject(), {kPictureInset, kPictureInset, kPictureInset, kPictureInset});
    picture->raycastTarget = false;
    // The three lists grow together and are later read by slot number, so slots must be added in
    // ascending order with none left out.
    group.ButtonObj.push_back(button);
    group.Image_RarityFrame.push_back(frame);
    group.Image_ItemIcon.push_back(picture);
    return button;
}

// Slots 0 and 1 show a gun's details, 2 and 3 the charm's or chip's.
void AddOffer(ScrapObjWindowGroup& group, engine::GameObject& groupRoot, size_t slot) {
    engine::GameObject* button = AddSlot(group, groupRoot, slot);
    auto& onClick = button->GetComponent<engine::Button>()->onClick;
    if (slot < ScrapObjWindowGroup::kGunSlots) {
        auto* gun = button->AddComponent<ScrapObjWindowButton>();
        // The element is fixed here once; a roll changes only ItemID.
        gun->ItemTypeID = static_cast<int>(slot);
        onClick.AddListener(gun, &ScrapObjWindowButton::ButtonPush);
        group.ItemButton.push_back(gun);
        return;
    }
    auto* icon = button->AddComponent<ItemIcon>();
    // The first slot after the guns, slot 2, is the charm and the next is the chip. Added in that
    // order they land at ItemIcon 0 and 1, where RollSlot and OfferedID look for them.
    icon->itemtype = slot == ScrapObjWindowGroup::kGunSlots ? ItemIcon::ItemType::SelkaCharm
                                                            : ItemIcon::ItemType::ZorizaChip;
    // This is the picture AddSlot has just appended, so AddSlot must have run for this same slot
    // beforehand.
    icon->image = group.Image_ItemIcon.back();
    onClick.AddListener(icon, &ItemIcon::onTap);
    group.ItemIcon.push_back(icon);
}

void AddGroup(ScrapObjWindow& window, engine::GameObject& list, int index) {
    engine::GameObject* root = engine::GameObject::Create("ItemListGroup_" + std::to_string(index), &list);
    // Index 0 is at the top: the groups are centred at heights 560, 160 and -240.
    PlaceAt(*root, kCenter, {0.0f, kTopGroupHeight - static_cast<float>(index) * kGroupPitch}, kGroupSize);
    PanelBackground(*root).raycastTarget = false;
    auto* group = root->AddComponent<ScrapObjWindowGroup>();
    // GetButtonPush does nothing without this link, so a group built without it could not be
    // taken.
    group->Window = &window;
    for (size_t slot = 0; slot < ScrapObjWindowGroup::kSlotCount; ++slot) {
        AddOffer(*group, *root, slot);
    }
    engine::GameObject* take =
        AddButton(*root, "GetButton", group, &ScrapObjWindowGroup::GetButtonPush, "Take", kTakeButtonHeight);
    // Placed a second time because the AddButton call passes a height but no size.
    PlaceAt(*take, kCenter, {0.0f, kTakeButtonHeight}, kTakeButtonSize);
    window.ItemListGroup.push_back(group);
}

// The dissolve runs over the whole list of groups.
void AddGroups(ScrapObjWindow& window, engine::GameObject& root) {
    engine::GameObject* list = engine::GameObject::Create("ItemList", &root);
    Stretch(*list);
    auto* cover = list->AddComponent<engine::Image>();
    // With zero alpha and no raycasts, the cover neither tints the groups nor blocks their
    // buttons.
    cover->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    cover->raycastTarget = false;
    window.effect = list->AddComponent<engine::PixelDissolve>();
    // Builds as many groups as the top skill level can show; GroupActiveCheck then decides how
    // many of them are visible.
    for (int group = 0; group < ScrapObjWindow::kGroupCount; ++group) {
        AddGroup(window, *list, group);
    }
}

void AddWeaponSwitch(ScrapObjWindow& window, engine::GameObject& root) {
    engine::GameObject* button = AddButton(root, "WeaponGetButton", &window,
                                           &ScrapObjWindow::WeaponGetButtonPush, "Guns", kSwitchHeight);
    // The mark shows the switch's state by being active or not. It is a child of the button, so it
    // disappears with it when the skill level does not allow the switch.
    auto* mark = AddChildWith<engine::Image>(*button, "WeaponGetToggleObj");
    PlaceAt(mark->gameObject(), {0.0f, 0.5f}, {kSwitchMarkInset, 0.0f}, kSwitchMarkSize);
    BarFill(*mark, kSwitchMarkColor);
    window.WeaponGetButton = button;
    window.WeaponGetToggleObj = &mark->gameObject();
}

void AddReroll(ScrapObjWindow& window, engine::GameObject& root) {
    // Filled in by AddRerollButton, which returns the caption; the price and the canvas group are
    // then added to this same button.
    engine::Ref<engine::GameObject> button;
    window.RerollCountText = AddRerollButton(root, button);
    // The caption and the price are each inset by half the button's height, on opposite sides, so
    // they share the button without overlapping.
    Stretch(window.RerollCountText->gameObject(), {0.0f, 0.0f, 0.0f, kRerollHalf});
    window.RerollCostText = AddChildWith<engine::Text>(*button, "RerollCostText");
    Stretch(window.RerollCostText->gameObject(), {0.0f, 0.0f, kRerollHalf, 0.0f});
    BodyText(*window.RerollCostText, kBodyFontSize, engine::TextAlignment::MiddleCenter);
    window.RerollButtonCanvasGroup = button->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void BuildScrapObjWindow(engine::GameObject& root) {
    // The window component comes first because the helpers store the parts they build in its
    // fields.
    auto* window = AddWindow<ScrapObjWindow>(root);
    AddGroups(*window, root);
    AddWeaponSwitch(*window, root);
    AddReroll(*window, root);
    // The advert button hangs from the root, not from the reroll button, so the reroll button's
    // canvas group does not cover it. It shares the reroll button's height and is set off to the
    // side.
    window->AdButton = AddAdvertButton(root, AdMobManager::AdRewardType::Reroll_ScrapObj,
                                       {kAdButtonOffset, kRerollHeight}, kAdButtonSize);
}

}  // namespace game
