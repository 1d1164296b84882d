// The chip list: a scrolling, reorderable column of entries between a heading and the buttons at the
// bottom (delete mode at the left, the hold that confirms a deletion at the right, close below them),
// and the window's own pop-up over everything. The animator adds a delete-mode state, entered and left
// by the "isDeleteMode" parameter, to the usual open and close.
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ZorizaChipWindow.h"
#include "game/run/map/ZorizaChipWindowButton.h"
#include "game/ui/hub/ItemIcon.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/MiniPopUp.h"

namespace game {
namespace {

using namespace access_window_parts;

constexpr float kEntryHeight = 170.0f;
constexpr float kEntryInset = 10.0f;
constexpr float kEntrySpacing = 16.0f;
// 170 less an inset of 10 above and below leaves a square of 150.
constexpr float kIconSide = kEntryHeight - 2.0f * kEntryInset;
constexpr engine::Vector2 kDeleteToggleSize{130.0f, 130.0f};
constexpr engine::Vector2 kCheckMarkSize{90.0f, 90.0f};
constexpr engine::Color kCheckMarkColor{1.0f, 0.0f, 1.0f, 1.0f};
constexpr float kTitleFromTop = 200.0f;
constexpr Margins kListMargins{60.0f, 60.0f, 300.0f, 720.0f};
constexpr engine::Vector2 kBottomButtonSize{440.0f, 150.0f};
// Offsets from the window's centre, not from its bottom edge: a button 150 high at -620 covers
// -695 to -545.
constexpr float kBottomButtonHeight = -620.0f;
constexpr float kBottomButtonSide = 250.0f;
constexpr float kFrameBorder = 12.0f;
constexpr float kWindowAnimationSeconds = 0.25f;
constexpr const char* kReadyState = "Ready";
constexpr const char* kDeleteModeState = "DeleteMode";

// The picture and rarity frame at the left, the name beside them, the delete toggle at the right.
void BuildChipButton(engine::GameObject& root) {
    // Only the height is given. The width can stay zero because the list's layout group controls
    // the width of its children.
    engine::RectTransform::Of(root).SetSizeDelta({0.0f, kEntryHeight});
    PanelBackground(root);
    auto* entry = root.AddComponent<ZorizaChipWindowButton>();
    entry->RarityFrame = AddChildWith<engine::Image>(root, "RarityFrame");
    // Anchored to the middle of the left edge, with its centre at 10 + 75 = 85, so the frame
    // covers 10 to 160 across the entry.
    PlaceAt(entry->RarityFrame->gameObject(), {0.0f, 0.5f}, {kEntryInset + kIconSide / 2.0f, 0.0f},
            {kIconSide, kIconSide});
    // The frame is decoration; as a raycast target, its border would catch taps and drags meant
    // for what lies behind it.
    entry->RarityFrame->raycastTarget = false;
    engine::GameObject& icon = *AddButtonObject(root, "IconButton");
    // Same centre as the frame but 150 - 24 = 126 a side, which leaves a border of 12 of the
    // rarity frame showing around the picture. It is added after the frame so that it draws on
    // top.
    PlaceAt(icon, {0.0f, 0.5f}, {kEntryInset + kIconSide / 2.0f, 0.0f},
            {kIconSide - 2.0f * kFrameBorder, kIconSide - 2.0f * kFrameBorder});
    entry->image = icon.GetComponent<engine::Image>();
    entry->IconButton = icon.GetComponent<engine::Button>();
    // ButtonPush looks up ChipIcon at the time of the tap, so binding it before ChipIcon is
    // assigned below does no harm.
    entry->IconButton->onClick.AddListener(entry, &ZorizaChipWindowButton::ButtonPush);
    entry->ChipIcon = icon.AddComponent<ItemIcon>();
    entry->ChipIcon->itemtype = ItemIcon::ItemType::ZorizaChip;
    // The entry and its icon component share the one Image on the button object, so the picture is
    // also the tap area.
    entry->ChipIcon->image = entry->image;
    entry->text = AddChildWith<engine::Text>(root, "Text");
    // The left margin of 150 + 30 = 180 starts the name 20 past the picture frame, and the right
    // margin of 130 + 30 = 160 ends it 20 short of the delete toggle. The room for the toggle is
    // kept even while it is hidden, so the name does not shift with the mode.
    Stretch(entry->text->gameObject(),
            {kIconSide + 3.0f * kEntryInset, kDeleteToggleSize.x + 3.0f * kEntryInset, 0.0f, 0.0f});
    BodyText(*entry->text);
    entry->DeleteButton = AddButtonObject(root, "DeleteButton");
    // Measured back from the right edge: the centre is at -(10 + 65) = -75, so the toggle covers
    // -140 to -10.
    PlaceAt(*entry->DeleteButton, {1.0f, 0.5f}, {-(kEntryInset + kDeleteToggleSize.x / 2.0f), 0.0f},
            kDeleteToggleSize);
    ButtonFace(*entry->DeleteButton, "");
    entry->DeleteButton->GetComponent<engine::Button>()->onClick.AddListener(
        entry, &ZorizaChipWindowButton::DeleteTogglePush);
    engine::Image* mark = AddChildWith<engine::Image>(*entry->DeleteButton, "DeleteCheckIcon");
    PlaceAt(mark->gameObject(), kCenter, {}, kCheckMarkSize);
    BarFill(*mark, kCheckMarkColor);
    entry->DeleteCheckIcon = &mark->gameObject();
    // Both start hidden to match isDelete being false. The mark is a child of the toggle, so it
    // can show only while the toggle itself is active.
    entry->DeleteCheckIcon->SetActive(false);
    entry->DeleteButton->SetActive(false);
}

// The entries stack down a vertical scroll view whose content is the list's.
void AddChipList(engine::GameObject& root, ZorizaChipWindow& window) {
    engine::GameObject* view = engine::GameObject::Create("ChipList", &root);
    Stretch(*view, kListMargins);
    PanelBackground(*view);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The view acts as its own viewport, so the content hangs directly under it with no object in
    // between.
    scroll->viewport = &engine::RectTransform::Of(*view);
    window.ViewContent = engine::GameObject::Create("ViewContent", view);
    Stretch(*window.ViewContent, {kEntrySpacing, kEntrySpacing, kEntrySpacing, kEntrySpacing});
    auto* stack = window.ViewContent->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = kEntrySpacing;
    stack->controlChildWidth = true;
    scroll->content = &engine::RectTransform::Of(*window.ViewContent);
    // The reordering sits on the same object as the scrolling and is given the same content, so
    // both work on one set of entries. An entry placed under another parent would belong to
    // neither.
    window.ReOrderList = view->AddComponent<engine::ReorderableList>();
    window.ReOrderList->content = window.ViewContent;
    // Only the recipe is stored here; no entry exists until the template is built, and each build
    // runs BuildChipButton on a new root.
    window.ChipButton =
        std::make_shared<const engine::Template>(engine::Template{"ChipButton", BuildChipButton});
}

// The delete-mode button sits inside its frame, which the window colours by the mode.
void AddDeleteButtons(engine::GameObject& root, ZorizaChipWindow& window) {
    window.DeleteButtonFrame = AddChildWith<engine::Image>(root, "DeleteButtonFrame");
    // The frame is 464 by 174. The button stretched inside it with a margin of 12 comes out at 440
    // by 150, the same size as the delete button on the right.
    PlaceAt(window.DeleteButtonFrame->gameObject(), kCenter, {-kBottomButtonSide, kBottomButtonHeight},
            {kBottomButtonSize.x + 2.0f * kFrameBorder, kBottomButtonSize.y + 2.0f * kFrameBorder});
    engine::GameObject& mode = *AddButtonObject(window.DeleteButtonFrame->gameObject(), "DeleteModeButton");
    Stretch(mode, {kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder});
    ButtonFace(mode, "Delete mode");
    mode.GetComponent<engine::Button>()->onClick.AddListener(&window,
                                                             &ZorizaChipWindow::DeleteModeToggleButtonPush);
    window.DeleteButton = AddFillButton(root, root, "DeleteFinishButton", "DeleteFinishButtonPush", 0);
    // Covers 30 to 470 across from the centre, while the framed mode button covers -482 to -18, so
    // a gap of 48 separates the two.
    PlaceAt(*window.DeleteButton, kCenter, {kBottomButtonSide, kBottomButtonHeight}, kBottomButtonSize);
    engine::Text* label = AddChildWith<engine::Text>(*window.DeleteButton, "Label");
    Stretch(label->gameObject());
    BodyText(*label, kLabelFontSize, engine::TextAlignment::MiddleCenter).SetText("Delete");
    // Starts hidden because the window opens outside delete mode.
    window.DeleteButton->SetActive(false);
}

// The hub's own pop-up, built again under the window so that it shows over the list.
void AddPopUp(engine::GameObject& root, ZorizaChipWindow& window) {
    const std::string path = std::string(MainUI_Root::kWindowFolder) + "MiniPopUp";
    std::shared_ptr<const engine::Template> popup = engine::Resources::Load<engine::Template>(path);
    // Without the template the window is still built in full, but PopUp is left unset, so code
    // that uses it must allow for that.
    if (!popup) {
        engine::Log::Warning("ZorizaChipWindow: no pop-up template at " + path);
        return;
    }
    engine::GameObject* object = engine::GameObject::Create(popup->name, &root);
    popup->build(*object);
    window.PopUp = object->GetComponent<MiniPopUp>();
}

// Opening plays once and passes to Ready by itself; Ready and DeleteMode loop and switch on the
// mode parameter. No transition leads to the close state, so it has to be played by name, and its
// ObjectDisable event marks the end of the window's showing.
std::shared_ptr<const engine::AnimatorController> ChipWindowController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{std::string(kWindowOpenState), kWindowAnimationSeconds, false, 60.0f, {}},
                          {kReadyState, kWindowAnimationSeconds, true, 60.0f, {}},
                          {kDeleteModeState, kWindowAnimationSeconds, true, 60.0f, {}},
                          {std::string(kWindowCloseState),
                           kWindowAnimationSeconds,
                           false,
                           60.0f,
                           {{1.0f, "ObjectDisable", {}}}}};
    // The name comes from the window class, so the code that sets the parameter and the conditions
    // that test it cannot drift apart.
    const std::string mode(ZorizaChipWindow::kDeleteModeParameter);
    // The parameter starts at 0, which is false, so the window settles in Ready after opening. If
    // it is set during the opening, it takes effect once Ready is reached, since that is the
    // opening's one way out.
    controller->parameters = {{mode, engine::AnimatorParameterType::Bool, 0.0f}};
    controller->transitions = {
        {std::string(kWindowOpenState), kReadyState, {}, true, 1.0f, false},
        {kReadyState, kDeleteModeState, {{mode, engine::ConditionMode::If, 0.0f}}, false, 1.0f, false},
        {kDeleteModeState, kReadyState, {{mode, engine::ConditionMode::IfNot, 0.0f}}, false, 1.0f, false}};
    controller->defaultState = std::string(kWindowOpenState);
    return controller;
}

}  // namespace

// The window component comes first because the helpers store their objects and listeners in it.
// The pop-up is added last, since later siblings draw over earlier ones; anything added after it
// would cover it.
void BuildZorizaChipWindow(engine::GameObject& root) {
    auto* window = AddWindow<ZorizaChipWindow>(root);
    window->Anim->SetController(ChipWindowController());
    engine::Text* title = AddChildWith<engine::Text>(root, "TitleText");
    PlaceRowFromTop(title->gameObject(), kTitleFromTop, kLineSize.y);
    TitleText(*title, kHeadingFontSize).SetText("Chips");
    AddChipList(root, *window);
    AddDeleteButtons(root, *window);
    AddPopUp(root, *window);
}

}  // namespace game
