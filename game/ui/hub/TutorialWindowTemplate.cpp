/*
 * Builds the tutorial page and registers it under the hub's window folder. BuildTutorialWindow
 * lays out the title, text, pictures, hold hint and close button, and stores in the window the
 * references that ParamSet and OnEnable use later. Closing runs by name: the fill button sends
 * "WindowClose" to the root, where the window's message table picks it up. The page's texts and
 * pictures are not set here but by ParamSet.
 */
#include "game/ui/hub/TutorialWindowTemplate.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TutorialWindow.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

void AddCloseButton(TutorialWindow& window, engine::GameObject& root) {
    engine::GameObject* button = engine::GameObject::Create("CloseFillButton", &root);
    button->AddComponent<engine::Image>();
    PlaceAt(*button, kBottom, {0.0f, 220.0f}, {640.0f, 160.0f});
    HoldButtonFace(*button, *AddChildWith<engine::Image>(*button, FillButton::kFillImageName), "Close");
    // No click listener is added: the close goes out through the FillButton below.
    button->AddComponent<engine::Button>();
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &root;
    // Must stay equal to the name in TutorialWindow's message table, or holding the button would
    // not reach WindowClose.
    fill->SendMethod = "WindowClose";
    window.CloseFillButton = fill;
}

// The page's pictures side by side between its title and its text.
void AddPictures(TutorialWindow& window, engine::GameObject& root) {
    constexpr float kPictureWidth = 460.0f;
    for (int picture = 0; picture < TutorialWindow::kPictureCount; ++picture) {
        auto* image = AddChildWith<engine::Image>(root, "MainImage_" + std::to_string(picture));
        // Centres the row on the middle. For two pictures the offsets are (0 - 0.5) * 490 = -245
        // and (1 - 0.5) * 490 = 245, which leaves a gap of 30. Dividing by 2.0f matters, since
        // integer division would turn the 0.5 into 0.
        const float offset = (static_cast<float>(picture) - (TutorialWindow::kPictureCount - 1) / 2.0f) *
                             (kPictureWidth + 30.0f);
        PlaceAt(image->gameObject(), kTop, {offset, -580.0f}, {kPictureWidth, 560.0f});
        image->raycastTarget = false;
        // The index is also the picture number ParamSet puts into the path, so the order here
        // decides which one stands on the left.
        window.MainImage[static_cast<size_t>(picture)] = image;
    }
}

// No back key: the page is dismissed only by holding its button, so it is not skipped by accident.
void BuildTutorialWindow(engine::GameObject& root) {
    // Switched off until the wiring is done, since OnEnable uses the canvas group, the animator
    // and the hint.
    root.SetActive(false);
    auto* window = root.AddComponent<TutorialWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    auto* disabler = root.AddComponent<WindowAnimDisabler>();
    disabler->TargetObj = &root;
    // Unlike the tutorial list, the page is destroyed after closing, so each opening needs a new
    // instance.
    disabler->closetype = WindowAnimDisabler::CloseType::Destroy;
    ModalBackdrop(root);
    window->TitleText = AddChildWith<engine::Text>(root, "TitleText");
    PlaceRowFromTop(window->TitleText->gameObject(), 200.0f, 120.0f, 60.0f);
    TitleText(*window->TitleText, kHeadingFontSize);
    window->MainText = AddChildWith<engine::Text>(root, "MainText");
    PlaceRowFromTop(window->MainText->gameObject(), 1160.0f, 500.0f, 60.0f);
    BodyText(*window->MainText, kBodyFontSize, engine::TextAlignment::UpperLeft);
    AddPictures(*window, root);
    // The hint's text is a child of this object, so OnEnable can hide the whole hint by
    // deactivating the parent.
    window->LongPushTextObj = engine::GameObject::Create("LongPushTextObj", &root);
    PlaceAt(*window->LongPushTextObj, kBottom, {0.0f, 360.0f}, {640.0f, 70.0f});
    auto* hint = AddChildWith<engine::Text>(*window->LongPushTextObj, "Text");
    Stretch(hint->gameObject());
    BodyText(*hint, kBodyFontSize, engine::TextAlignment::MiddleCenter).SetText("Hold to close");
    AddCloseButton(*window, root);
}

}  // namespace

void RegisterTutorialWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "TutorialWindow",
                                        {"TutorialWindow", BuildTutorialWindow});
}

}  // namespace game
