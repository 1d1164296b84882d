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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/TitleUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

using Handler = void (TitleUI_Root::*)();

constexpr float kStartPushSeconds = 0.5f;
constexpr std::string_view kShownState = "Shown";

struct MainButtonPart {
    TitleUI_Root::MainButton index;
    const char* name;
    Handler handler;
};

// Each button carries the handler of its own name.
constexpr std::array<MainButtonPart, TitleUI_Root::kMainButtonCount> kMainButtons = {{
    {TitleUI_Root::UnstableButton, "UnstableButton", &TitleUI_Root::UnstableButtonPush},
    {TitleUI_Root::SkillButton, "SkillButton", &TitleUI_Root::SkillButtonPush},
    {TitleUI_Root::FlavorLogButton, "FlavorLogButton", &TitleUI_Root::FlavorLogButtonPush},
    {TitleUI_Root::CollectionButton, "CollectionButton", &TitleUI_Root::CollectionButtonPush},
    {TitleUI_Root::GachaButton, "GachaButton", &TitleUI_Root::GachaButtonPush},
    {TitleUI_Root::TypeSelectButton, "TypeSelectButton", &TitleUI_Root::TypeSelectButtonPush},
    {TitleUI_Root::GameSettingButton, "GameSettingButton", &TitleUI_Root::GameSettingButtonPush},
    {TitleUI_Root::MusicButton, "MusicButton", &TitleUI_Root::MusicButtonPush},
    {TitleUI_Root::AchieveButton, "AchieveButton", &TitleUI_Root::AchieveButtonPush},
}};

// The buttons whose windows clear a notification as they close, in NotificationMark order.
constexpr std::array<TitleUI_Root::MainButton, 2> kMarkedButtons = {TitleUI_Root::TypeSelectButton,
                                                                    TitleUI_Root::MusicButton};

constexpr std::array<const char*, TitleUI_Root::kTokenCountTextCount> kTokenCountNames = {
    "ScrapPureCountText", "CorePureCountText", "CoreUnstableCountText"};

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

void AddMainButtons(TitleUI_Root& menu, engine::GameObject& root) {
    engine::GameObject* group = engine::GameObject::Create("MainButtons", &root);
    for (const MainButtonPart& part : kMainButtons) {
        menu.MainButtons[static_cast<size_t>(part.index)] = AddButton(*group, part.name, menu, part.handler);
    }
    for (TitleUI_Root::MainButton marked : kMarkedButtons) {
        engine::GameObject* mark = engine::GameObject::Create(
            "NotificationMark", menu.MainButtons[static_cast<size_t>(marked)].get());
        mark->AddComponent<engine::Image>()->raycastTarget = false;
        menu.NotificationMark.emplace_back(mark);
    }
}

}  // namespace

TitleUI_Root* BuildTitleMenu(engine::GameObject& parent) {
    engine::GameObject* root = engine::GameObject::Create("TitleUI_Root", &parent);
    root->SetActive(false);
    auto* menu = root->AddComponent<TitleUI_Root>();
    menu->canvasgroup = root->AddComponent<engine::CanvasGroup>();
    menu->Anim = AddMenuAnimator(*root);
    for (size_t label = 0; label < kTokenCountNames.size(); ++label) {
        menu->TokenCountText[label] = AddChildWith<engine::Text>(*root, kTokenCountNames[label]);
    }
    AddMainButtons(*menu, *root);
    menu->ExtraContentsButton =
        AddButton(*root, "ExtraContentsButton", *menu, &TitleUI_Root::ExtraContentsButtonPush);
    AddButton(*root, "ConfigButton", *menu, &TitleUI_Root::ConfigButtonPush);
    menu->StartButton = AddButton(*root, "StartButton", *menu, &TitleUI_Root::NewGameStart);
    return menu;
}

}  // namespace game
