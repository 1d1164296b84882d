// The workbench window's template: the owned scrap with its icon and the bench's uses along the top,
// then the red gun's panel at the left and the blue gun's at the right. A panel shows the gun's rarity
// frame, its picture (a button to the gun's details), its name, its mod lines and, at its foot, the
// hold-to-confirm upgrade and mod-add buttons, each with the group that greys it and its caption.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/WorkBenchWindow.h"

namespace game {
namespace {

using namespace access_window_parts;

using GunButtonHandler = void (WorkBenchWindow::*)();

constexpr engine::Vector2 kPanelSize{510.0f, 1080.0f};
// Half a panel is 255 wide, so each one runs from 10 to 520 units off the middle, leaving a gap of
// 20 between the two.
constexpr float kPanelOffset = 265.0f;  // of each panel's centre from the screen's middle
// A vertical offset from the screen's middle, not a size: the panels sit 20 units low.
constexpr float kPanelHeight = -20.0f;
constexpr engine::Vector2 kGunPictureSize{240.0f, 240.0f};
constexpr float kGunPictureFromTop = 150.0f;
constexpr float kGunNameFromTop = 320.0f;
constexpr float kGunNameHeight = 80.0f;
// The larger margins keep the mod lines between the gun's name and the purchase buttons. Of the
// panel's 1080 units, 380 and 370 are taken, which leaves 330: nine lines of 36 if nothing is put
// between them.
constexpr Margins kModListMargins{30.0f, 30.0f, 380.0f, 370.0f};
constexpr float kModLineHeight = 36.0f;
constexpr int kModLineFontSize = 28;
// The two buttons stand 170 apart (270 less 100) and are 140 tall, so 30 units stay free between
// them. A taller button needs the heights below moved as well.
constexpr engine::Vector2 kPurchaseButtonSize{440.0f, 140.0f};
constexpr float kUpgradeButtonHeight = 270.0f;  // above the panel's foot
constexpr float kModAddButtonHeight = 100.0f;
constexpr int kCaptionFontSize = 34;
constexpr float kTokenIconOffset = -220.0f;

// Builds one line of the mod list for ModReload, which looks for a Text in the instance and sets
// its words. The width is left at 0 because the list's layout group sets it; only the height
// counts here.
void BuildModLine(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({0.0f, kModLineHeight});
    BodyText(*root.AddComponent<engine::Text>(), kModLineFontSize);
}

// A hold-to-confirm purchase at the panel's foot, sending `method` with the gun's number.
engine::GameObject* AddPurchaseButton(engine::GameObject& root, engine::GameObject& panel,
                                      const std::string& name, const std::string& method, int gun,
                                      float height) {
    // The root is passed along with the panel because the window that answers the message is added
    // to the root, while the button itself hangs under the panel.
    engine::GameObject* button = AddFillButton(panel, root, name, method, gun);
    PlaceAt(*button, kBottom, {0.0f, height}, kPurchaseButtonSize);
    return button;
}

engine::Text* AddCaption(engine::GameObject& button) {
    auto* caption = AddChildWith<engine::Text>(button, "Caption");
    Stretch(caption->gameObject());
    BodyText(*caption, kCaptionFontSize, engine::TextAlignment::MiddleCenter);
    return caption;
}

// The frame and the picture share one place and size, the frame being created first. The frame
// ignores raycasts so that it cannot take clicks meant for the picture.
void AddGunPicture(WorkBenchWindow& window, engine::GameObject& panel, size_t gun) {
    window.RarityFrame[gun] = AddChildWith<engine::Image>(panel, "RarityFrame");
    PlaceAt(window.RarityFrame[gun]->gameObject(), kTop, {0.0f, -kGunPictureFromTop}, kGunPictureSize);
    window.RarityFrame[gun]->raycastTarget = false;
    engine::GameObject* picture = AddButtonObject(panel, "GunButton");
    PlaceAt(*picture, kTop, {0.0f, -kGunPictureFromTop}, kGunPictureSize);
    // The picture is the button's own image, so when GunReload swaps the sprite the clickable area
    // shows the new gun.
    window.GunImage[gun] = picture->GetComponent<engine::Image>();
    // The click handlers take no argument, so the gun is told apart by which handler is attached.
    // The purchase buttons differ: they send the gun's number with their message.
    const GunButtonHandler handler =
        gun == 0 ? &WorkBenchWindow::GunButton_Red_Push : &WorkBenchWindow::GunButton_Blue_Push;
    picture->GetComponent<engine::Button>()->onClick.AddListener(&window, handler);
}

void AddGunLines(WorkBenchWindow& window, engine::GameObject& panel, size_t gun) {
    window.GunName_Text[gun] = AddChildWith<engine::Text>(panel, "GunName");
    PlaceRowFromTop(window.GunName_Text[gun]->gameObject(), kGunNameFromTop, kGunNameHeight, 20.0f);
    BodyText(*window.GunName_Text[gun], kBodyFontSize, engine::TextAlignment::MiddleCenter);
    // Starts empty; ModReload fills it and destroys all its children on each redraw, so nothing
    // permanent should be placed under it.
    window.GunContent_Obj[gun] = engine::GameObject::Create("GunContent", &panel);
    Stretch(*window.GunContent_Obj[gun], kModListMargins);
    // Goes with the zero width in BuildModLine: without it the lines would have no width of their
    // own.
    window.GunContent_Obj[gun]->AddComponent<engine::VerticalLayoutGroup>()->controlChildWidth = true;
}

// The method names are plain text, matched at run time against the table in
// WorkBenchWindow::ReceiveMessage, so the compiler will not notice a misspelling. Each group sits
// on the button itself, which lets ButtonGroupSet fade the caption together with it.
void AddPurchases(WorkBenchWindow& window, engine::GameObject& root, engine::GameObject& panel, size_t gun) {
    const int number = static_cast<int>(gun);
    engine::GameObject* upgrade =
        AddPurchaseButton(root, panel, "UpgradeButton", "ButtonPush_LvUp", number, kUpgradeButtonHeight);
    window.Button_BaseUp_Group[gun] = upgrade->AddComponent<engine::CanvasGroup>();
    window.UpGradeButtonText[gun] = AddCaption(*upgrade);
    engine::GameObject* modAdd =
        AddPurchaseButton(root, panel, "ModAddButton", "ButtonPush_SpUp", number, kModAddButtonHeight);
    window.Button_SpUp_Obj[gun] = modAdd;
    window.Button_SpUp_Group[gun] = modAdd->AddComponent<engine::CanvasGroup>();
    window.ModsUpButtonText[gun] = AddCaption(*modAdd);
    // Hidden until ButtonReload finds the skill unlocked, so a locked button never flashes up.
    modAdd->SetActive(false);
}

void AddGunPanel(WorkBenchWindow& window, engine::GameObject& root, size_t gun) {
    engine::GameObject* panel = engine::GameObject::Create("GunPanel_" + std::to_string(gun), &root);
    // Gun 0, the red one, goes to -265 and gun 1, the blue one, to +265.
    const float side = gun == 0 ? -1.0f : 1.0f;
    PlaceAt(*panel, kCenter, {side * kPanelOffset, kPanelHeight}, kPanelSize);
    PanelBackground(*panel);
    AddGunPicture(window, *panel, gun);
    AddGunLines(window, *panel, gun);
    AddPurchases(window, root, *panel, gun);
}

void AddTokenLine(WorkBenchWindow& window, engine::GameObject& root) {
    window.TokenCount = AddChildWith<engine::Text>(root, "TokenCount");
    PlaceAt(window.TokenCount->gameObject(), kCenter, {0.0f, kTokenRowHeight}, kLineSize);
    BodyText(*window.TokenCount, kHeadingFontSize, engine::TextAlignment::MiddleCenter);
    auto* icon = AddChildWith<engine::Image>(root, "TokenIcon");
    // The instance is tested for null here, so the window can be built even when no catalogue
    // exists yet.
    const ItemResourceStorage* catalogue = ItemResourceStorage::Instance.get();
    icon->sprite = catalogue ? ItemResourceStorage::SpriteAt(catalogue->ItemIcons, kCursedScrapIcon) : "";
    icon->raycastTarget = false;
    // Built at the rest size, which is where IconSizeUpdate brings the icon back to after each
    // pulse.
    window.TokenRect = &PlaceAt(icon->gameObject(), kCenter, {kTokenIconOffset, kTokenRowHeight},
                                WorkBenchWindow::kTokenRestSize);
    window.UseCount = AddChildWith<engine::Text>(root, "UseCount");
    PlaceAt(window.UseCount->gameObject(), kCenter, {0.0f, kUseCountHeight}, kLineSize);
    BodyText(*window.UseCount, kLabelFontSize, engine::TextAlignment::MiddleCenter);
}

}  // namespace

// The window component is made first because the helpers store their parts in its fields. The
// index passed to AddGunPanel fills the same slot in each PerGun array, and the window's methods
// count on panel k and gun k agreeing.
void BuildWorkBenchWindow(engine::GameObject& root) {
    auto* window = AddWindow<WorkBenchWindow>(root);
    window->GunModText_Obj =
        std::make_shared<const engine::Template>(engine::Template{"GunModText", BuildModLine});
    AddTokenLine(*window, root);
    for (size_t gun = 0; gun < static_cast<size_t>(WorkBenchWindow::kGunCount); ++gun) {
        AddGunPanel(*window, root, gun);
    }
}

}  // namespace game
