// The menu's object paths under the canvas it is built on, by which the driver presses its buttons:
//   TitleUI_Root                                   the menu (TitleUI_Root, CanvasGroup, Animator)
//   TitleUI_Root/ScrapPureCountText                currency labels: pure scrap, pure cores,
//   TitleUI_Root/CorePureCountText                   unstable cores
//   TitleUI_Root/CoreUnstableCountText
//   TitleUI_Root/MainButtons/UnstableButton        the nine feature buttons, in MainButtons order
//   TitleUI_Root/MainButtons/SkillButton
//   TitleUI_Root/MainButtons/FlavorLogButton
//   TitleUI_Root/MainButtons/CollectionButton
//   TitleUI_Root/MainButtons/GachaButton
//   TitleUI_Root/MainButtons/TypeSelectButton
//   TitleUI_Root/MainButtons/GameSettingButton     the time box
//   TitleUI_Root/MainButtons/MusicButton
//   TitleUI_Root/MainButtons/AchieveButton
//   TitleUI_Root/MainButtons/TypeSelectButton/NotificationMark   mark 0
//   TitleUI_Root/MainButtons/MusicButton/NotificationMark        mark 1
//   TitleUI_Root/ExtraContentsButton
//   TitleUI_Root/ConfigButton
//   TitleUI_Root/StartButton
#include "game/ui/hub/TitleMenuTemplate.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/TitleUI_Root.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

using Handler = void (TitleUI_Root::*)();

constexpr float kStartPushSeconds = 0.5f;
constexpr std::string_view kShownState = "Shown";

struct TokenCountPart {
    const char* name;
    const char* caption;
};

struct MainButtonPart {
    TitleUI_Root::MainButton index;
    const char* name;
    Handler handler;
    const char* label;
};

// Each button carries the handler of its own name.
constexpr std::array<MainButtonPart, TitleUI_Root::kMainButtonCount> kMainButtons = {{
    {TitleUI_Root::UnstableButton, "UnstableButton", &TitleUI_Root::UnstableButtonPush, "Unstable"},
    {TitleUI_Root::SkillButton, "SkillButton", &TitleUI_Root::SkillButtonPush, "Skills"},
    {TitleUI_Root::FlavorLogButton, "FlavorLogButton", &TitleUI_Root::FlavorLogButtonPush, "Story Log"},
    {TitleUI_Root::CollectionButton, "CollectionButton", &TitleUI_Root::CollectionButtonPush, "Collection"},
    {TitleUI_Root::GachaButton, "GachaButton", &TitleUI_Root::GachaButtonPush, "Draw"},
    {TitleUI_Root::TypeSelectButton, "TypeSelectButton", &TitleUI_Root::TypeSelectButtonPush, "Type"},
    {TitleUI_Root::GameSettingButton, "GameSettingButton", &TitleUI_Root::GameSettingButtonPush, "Time Box"},
    {TitleUI_Root::MusicButton, "MusicButton", &TitleUI_Root::MusicButtonPush, "Music"},
    {TitleUI_Root::AchieveButton, "AchieveButton", &TitleUI_Root::AchieveButtonPush, "Achievements"},
}};

constexpr int kGridColumns = 3;
constexpr engine::Vector2 kGridCellSize{300.0f, 240.0f};
constexpr engine::Vector2 kGridSpacing{30.0f, 30.0f};
constexpr engine::Vector2 kNotificationMarkSize{48.0f, 48.0f};
constexpr engine::Color kNotificationColor{0.9f, 0.15f, 0.15f, 1.0f};
constexpr float kCountLabelWidth = 340.0f;

// The buttons whose windows clear a notification as they close, in NotificationMark order.
constexpr std::array<TitleUI_Root::MainButton, 2> kMarkedButtons = {TitleUI_Root::TypeSelectButton,
                                                                    TitleUI_Root::MusicButton};

constexpr std::array<TokenCountPart, TitleUI_Root::kTokenCountTextCount> kTokenCounts = {{
    {"ScrapPureCountText", "Scrap"},
    {"CorePureCountText", "Cores"},
    {"CoreUnstableCountText", "Unstable"},
}};

engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, TitleUI_Root& menu,
                              Handler handler) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener(&menu, handler);
    return button;
}

// The menu stays on screen as it is, then the start press takes it away in unscaled time, so that it
// leaves the same way whatever the time scale.
engine::Animator* AddMenuAnimator(engine::GameObject& root) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{std::string(kShownState), kStartPushSeconds, false, 60.0f, {}},
                          {std::string(TitleUI_Root::kStartPushState), kStartPushSeconds, false, 60.0f, {}}};
    controller->defaultState = std::string(kShownState);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
    return animator;
}

// The currency counts share a row across the top of the screen.
engine::Text* AddCountLabel(engine::GameObject& root, const TokenCountPart& part, size_t slot) {
    auto* label = AddChildWith<engine::Text>(root, part.name);
    const float offset = (static_cast<float>(slot) - 1.0f) * kCountLabelWidth;
    PlaceAt(label->gameObject(), kTop, {offset, -90.0f}, {kCountLabelWidth - 40.0f, 80.0f});
    return &CaptionedNumber(*label, part.caption);
}

// Only the buttons the player has earned show; they close up from the upper left, so that the menu has
// no gaps where the hidden ones would be.
void ArrangeMainButtons(engine::GameObject& group) {
    constexpr float kGroupWidth = kGridColumns * kGridCellSize.x + (kGridColumns - 1) * kGridSpacing.x;
    PlaceAt(group, kCenter, {0.0f, 80.0f}, {kGroupWidth, 780.0f});
    auto* grid = group.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kGridCellSize;
    grid->spacing = kGridSpacing;
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = kGridColumns;
}

void AddMainButtons(TitleUI_Root& menu, engine::GameObject& root) {
    engine::GameObject* group = engine::GameObject::Create("MainButtons", &root);
    ArrangeMainButtons(*group);
    for (const MainButtonPart& part : kMainButtons) {
        engine::GameObject* button = AddButton(*group, part.name, menu, part.handler);
        ButtonFace(*button, part.label);
        menu.MainButtons[static_cast<size_t>(part.index)] = button;
    }
    for (TitleUI_Root::MainButton marked : kMarkedButtons) {
        engine::GameObject* mark = engine::GameObject::Create(
            "NotificationMark", menu.MainButtons[static_cast<size_t>(marked)].get());
        PlaceAt(*mark, kTopRight, {-30.0f, -30.0f}, kNotificationMarkSize);
        BarFill(*mark->AddComponent<engine::Image>(), kNotificationColor);
        menu.NotificationMark.emplace_back(mark);
    }
}

// The extras and the settings side by side over the large start button.
void AddLowerButtons(TitleUI_Root& menu, engine::GameObject& root) {
    constexpr engine::Vector2 kSideButtonSize{420.0f, 130.0f};
    menu.ExtraContentsButton =
        AddButton(root, "ExtraContentsButton", menu, &TitleUI_Root::ExtraContentsButtonPush);
    PlaceAt(*menu.ExtraContentsButton, kBottom, {-250.0f, 560.0f}, kSideButtonSize);
    ButtonFace(*menu.ExtraContentsButton, "Extras");
    engine::GameObject* config = AddButton(root, "ConfigButton", menu, &TitleUI_Root::ConfigButtonPush);
    PlaceAt(*config, kBottom, {250.0f, 560.0f}, kSideButtonSize);
    ButtonFace(*config, "Settings");
    menu.StartButton = AddButton(root, "StartButton", menu, &TitleUI_Root::NewGameStart);
    PlaceAt(*menu.StartButton, kBottom, {0.0f, 300.0f}, {720.0f, 200.0f});
    FittedSize(*ButtonFace(*menu.StartButton, "Start", kAccentButtonColor), kHeadingFontSize);
}

}  // namespace

TitleUI_Root* BuildTitleMenu(engine::GameObject& parent) {
    engine::GameObject* root = engine::GameObject::Create("TitleUI_Root", &parent);
    Stretch(*root);
    root->SetActive(false);
    auto* menu = root->AddComponent<TitleUI_Root>();
    menu->canvasgroup = root->AddComponent<engine::CanvasGroup>();
    menu->Anim = AddMenuAnimator(*root);
    for (size_t label = 0; label < kTokenCounts.size(); ++label) {
        menu->TokenCountText[label] = AddCountLabel(*root, kTokenCounts[label], label);
    }
    AddMainButtons(*menu, *root);
    AddLowerButtons(*menu, *root);
    return menu;
}

}  // namespace game
