// The shop: the scrap count along the top, the eight slots in a grid of two columns, the reroll and
// advert buttons under them, and the confirmation pane over everything while a slot is chosen. The
// slots are built at every opening from the slot template.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ShopButton.h"
#include "game/run/map/ShopWindow.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/WindowAnimDisabler.h"

namespace game {
namespace {

using namespace access_window_parts;

// Has to divide ShopItemCount evenly, as the row count is an integer division. Two columns give 8
// / 2 = 4 rows; three would give 2 rows and leave the last two slots below the panel.
constexpr int kColumns = 2;
constexpr int kRows = ShopWindow::ShopItemCount / kColumns;
constexpr engine::Vector2 kSlotSize{480.0f, 220.0f};
constexpr engine::Vector2 kSlotSpacing{24.0f, 30.0f};
constexpr float kSlotsHeight = 80.0f;
constexpr engine::Vector2 kFrameSize{150.0f, 150.0f};
constexpr engine::Vector2 kIconSize{120.0f, 120.0f};
// Runs from the slot's left edge to the frame's centre: the inset plus half the frame's width, 75,
// which leaves the inset clear on the frame's left. The icon shares this centre, so 15 of the
// frame shows on each side of it.
constexpr float kIconCentre = kOfferIconInset + kFrameSize.x / 2.0f;
constexpr engine::Vector2 kBannerSize{150.0f, 56.0f};
constexpr engine::Color kBannerColor{0.85f, 0.15f, 0.2f, 1.0f};
constexpr int kSlotFontSize = 36;

// Offsets from the centre of the row. At rest the 64 wide token ends at -120 + 32 = -88 and the
// count's box starts at 80 - 160 = -80, a gap of 8.
constexpr engine::Vector2 kTokenPosition{-120.0f, 0.0f};
constexpr engine::Vector2 kScrapCountSize{320.0f, 90.0f};
constexpr engine::Vector2 kScrapCountPosition{80.0f, 0.0f};

constexpr engine::Vector2 kRerollPosition{-140.0f, kRerollHeight};
constexpr engine::Vector2 kAdButtonPosition{330.0f, kRerollHeight};
constexpr engine::Vector2 kAdButtonSize{260.0f, 150.0f};
// Splits the reroll button into two lines: the count has this much margin below it and the cost
// this much above it. The icon sits half of it, 37.5, under the middle, level with the cost line.
constexpr float kRerollLineHeight = 75.0f;
constexpr engine::Vector2 kRerollIconSize{56.0f, 56.0f};

// The heights below are centres measured from the middle of this pane, which reaches from 600 to
// -600. From the top, the frame covers 500 to 260, the kind 250 to 170, the name 160 to 80, the
// description 50 to -310, the price -310 to -390 and the buttons -405 to -535. Changing one size
// or height means checking its neighbours, as no layout group moves them.
constexpr engine::Vector2 kPaneSize{900.0f, 1200.0f};
constexpr engine::Vector2 kPaneFrameSize{240.0f, 240.0f};
constexpr engine::Vector2 kPaneIconSize{200.0f, 200.0f};
constexpr float kPaneIconHeight = 380.0f;
constexpr engine::Vector2 kPaneLineSize{800.0f, 80.0f};
constexpr float kPaneKindHeight = 210.0f;
constexpr float kPaneNameHeight = 120.0f;
constexpr engine::Vector2 kPaneTextSize{800.0f, 360.0f};
constexpr float kPaneTextHeight = -130.0f;
constexpr float kPanePriceHeight = -350.0f;
constexpr float kPaneBuyHeight = -470.0f;
constexpr engine::Vector2 kPaneButtonSize{380.0f, 130.0f};
// The centres lie 210 to either side, so with a width of 380 each button covers 20 to 400 and 40
// stays free between them.
constexpr float kPaneButtonSide = 210.0f;

// Pictures made here ignore the pointer, so a press on an icon, frame or banner reaches the button
// beneath it.
engine::Image& PlainImage(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size) {
    auto* image = AddChildWith<engine::Image>(parent, name);
    PlaceAt(image->gameObject(), anchor, position, size);
    image->raycastTarget = false;
    return *image;
}

engine::Text& PlacedText(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size, int fontSize, engine::TextAlignment alignment) {
    auto* text = AddChildWith<engine::Text>(parent, name);
    PlaceAt(text->gameObject(), kCenter, position, size);
    return BodyText(*text, fontSize, alignment);
}

// The margins go left, right, top, bottom. The box follows the parent's size, where PlacedText
// keeps a fixed one.
engine::Text& StretchedText(engine::GameObject& parent, const std::string& name, Margins margins,
                            engine::TextAlignment alignment) {
    auto* text = AddChildWith<engine::Text>(parent, name);
    Stretch(text->gameObject(), margins);
    return BodyText(*text, kSlotFontSize, alignment);
}

// Half the banner's size, 75 and 28, moves its centre in from the slot's corner, so its edges are
// flush with the slot's. The label is a child of the banner, so SlotShow shows or hides both
// through the one returned object.
engine::GameObject& SellBanner(engine::GameObject& slot) {
    engine::Image& banner = PlainImage(slot, "SellBannar", kTopRight,
                                       {-kBannerSize.x / 2.0f, -kBannerSize.y / 2.0f}, kBannerSize);
    banner.color = kBannerColor;
    StretchedText(banner.gameObject(), "Label", {}, engine::TextAlignment::MiddleCenter).SetText("Sale");
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

// Builds one slot with its parts wired but no ware in it; ShopButtonInstant names each copy and
// SlotShow fills it. The sold-out mark is added last so that it lies over the other parts.
void BuildShopButton(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta(kSlotSize);
    ButtonFace(root, "");
    auto* button = root.AddComponent<ShopButton>();
    root.AddComponent<engine::Button>()->onClick.AddListener(button, &ShopButton::ButtonPush);
    button->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    const engine::Vector2 iconPosition{kIconCentre, 0.0f};
    button->RarityFrameImage = &PlainImage(root, "RarityFrameImage", {0.0f, 0.5f}, iconPosition, kFrameSize);
    button->ItemImage = &PlainImage(root, "ItemImage", {0.0f, 0.5f}, iconPosition, kIconSize);
    // The frame begins one inset from the left and is 150 wide; the second inset separates it from
    // the texts. The count keeps to the top of this column and the price to the bottom, so both
    // fit beside the picture.
    const float textLeft = 2.0f * kOfferIconInset + kFrameSize.x;
    button->ItemCountText =
        &StretchedText(root, "ItemCountText", {textLeft, kOfferIconInset, kOfferIconInset, 0.0f},
                       engine::TextAlignment::UpperLeft);
    button->CostText = &StretchedText(root, "CostText", {textLeft, kOfferIconInset, 0.0f, kOfferIconInset},
                                      engine::TextAlignment::LowerRight);
    button->SellBannar = &SellBanner(root);
    button->SoldOutObj = engine::GameObject::Create("SoldOutObj", &root);
    PlaceSoldOut(*button->SoldOutObj);
    button->SoldOutObj->SetActive(false);
}

// The dissolve is on the slots' panel, so a reroll shows the new stock coming in.
void AddSlots(engine::GameObject& root, ShopWindow& window) {
    window.ShopButtonObj =
        std::make_shared<const engine::Template>(engine::Template{"ShopButton", BuildShopButton});
    engine::GameObject* slots = engine::GameObject::Create("ButtonRoot", &root);
    // Gaps lie between cells and not around them, hence one fewer than the cells: 2 * 480 + 24 =
    // 984 wide and 4 * 220 + 3 * 30 = 970 high. The grid then fills the panel exactly.
    const engine::Vector2 size{kColumns * kSlotSize.x + (kColumns - 1) * kSlotSpacing.x,
                               kRows * kSlotSize.y + (kRows - 1) * kSlotSpacing.y};
    PlaceAt(*slots, kCenter, {0.0f, kSlotsHeight}, size);
    auto* grid = slots->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kSlotSize;
    grid->spacing = kSlotSpacing;
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    PanelBackground(*slots).raycastTarget = false;
    window.Effect = slots->AddComponent<engine::PixelDissolve>();
    window.ButtonRoot = slots;
}

void AddScrapCount(engine::GameObject& root, ShopWindow& window) {
    engine::GameObject* row = engine::GameObject::Create("ScrapCount", &root);
    PlaceAt(*row, kCenter, {0.0f, kTokenRowHeight}, kLineSize);
    engine::Image& token = PlainImage(*row, "TokenRect", kCenter, kTokenPosition, ShopWindow::kTokenRestSize);
    // Without a catalogue the token has no sprite, but the window is still built and the count
    // still works.
    if (const ItemResourceStorage* catalogue = ItemResourceStorage::Instance.get()) {
        token.sprite = ItemResourceStorage::SpriteAt(catalogue->TokenSprite, 0);
    }
    window.TokenRect = &engine::RectTransform::Of(token.gameObject());
    window.ScrapCountText = &PlacedText(*row, "ScrapCountText", kScrapCountPosition, kScrapCountSize,
                                        kHeadingFontSize, engine::TextAlignment::MiddleLeft);
}

void AddReroll(engine::GameObject& root, ShopWindow& window) {
    // Has to come first: the call fills window.RerollButton, which the next line dereferences, and
    // returns the text that becomes the count line.
    engine::Text* count = AddRerollButton(root, window.RerollButton);
    engine::GameObject& button = *window.RerollButton;
    PlaceAt(button, kCenter, kRerollPosition, kWideButtonSize);
    window.RerollButtonCanvasGroup = button.AddComponent<engine::CanvasGroup>();
    Stretch(count->gameObject(), {0.0f, 0.0f, 0.0f, kRerollLineHeight});
    window.RerollCountText = count;
    window.RerollIconImage =
        &PlainImage(button, "RerollIconImage", {0.0f, 0.5f},
                    {kOfferIconInset + kRerollIconSize.x, -kRerollLineHeight / 2.0f}, kRerollIconSize);
    window.RerollCostText = &StretchedText(button, "RerollCostText", {0.0f, 0.0f, kRerollLineHeight, 0.0f},
                                           engine::TextAlignment::MiddleCenter);

    window.AdButton =
        AddAdvertButton(root, AdMobManager::AdRewardType::Reroll_Shop, kAdButtonPosition, kAdButtonSize);
}

// Buy is a hold button that reaches the window by message name through the root, where the
// ShopWindow sits. Cancel is bound directly to CheckWindowClose and acts on a plain press.
void AddPaneButtons(engine::GameObject& pane, engine::GameObject& root, ShopWindow& window) {
    engine::GameObject* buy = AddFillButton(pane, root, "BuyButton", "BuyComfirm", 0);
    PlaceAt(*buy, kCenter, {kPaneButtonSide, kPaneBuyHeight}, kPaneButtonSize);
    ButtonFace(*buy, "Buy", kAccentButtonColor);
    engine::GameObject* cancel =
        AddButton(pane, "CancelButton", &window, &ShopWindow::CheckWindowClose, "Cancel", kPaneBuyHeight);
    // Replaces the centred position AddButton gave it, so that Cancel stands to the left of Buy at
    // the same height.
    PlaceAt(*cancel, kCenter, {-kPaneButtonSide, kPaneBuyHeight}, kPaneButtonSize);
}

// The pane hides itself at the end of its close animation.
void AddCheckPane(engine::GameObject& root, ShopWindow& window) {
    engine::GameObject* pane = engine::GameObject::Create("CheckWindowRoot", &root);
    Stretch(*pane);
    ModalBackdrop(*pane);
    window.Check_CanvasGroup = pane->AddComponent<engine::CanvasGroup>();
    window.Check_Anim = AddWindowAnimator(*pane, "ObjectDisable");
    // CheckWindowClose plays the close state and leaves the pane active, so without this component
    // the pane would stay over the shop after closing.
    pane->AddComponent<WindowAnimDisabler>()->TargetObj = pane;
    engine::GameObject* panel = engine::GameObject::Create("Panel", pane);
    PlaceAt(*panel, kCenter, {}, kPaneSize);
    PanelBackground(*panel);
    window.Check_RarityImage =
        &PlainImage(*panel, "Check_RarityImage", kCenter, {0.0f, kPaneIconHeight}, kPaneFrameSize);
    window.Check_ItemImage =
        &PlainImage(*panel, "Check_ItemImage", kCenter, {0.0f, kPaneIconHeight}, kPaneIconSize);
    window.Check_ItemTypeText =
        &PlacedText(*panel, "Check_ItemTypeText", {0.0f, kPaneKindHeight}, kPaneLineSize, kBodyFontSize,
                    engine::TextAlignment::MiddleCenter);
    window.Check_ItemNameText =
        &PlacedText(*panel, "Check_ItemNameText", {0.0f, kPaneNameHeight}, kPaneLineSize, kHeadingFontSize,
                    engine::TextAlignment::MiddleCenter);
    window.Check_ItemFlavorText = &PlacedText(*panel, "Check_ItemFlavorText", {0.0f, kPaneTextHeight},
                                              kPaneTextSize, kBodyFontSize, engine::TextAlignment::UpperLeft);
    window.Check_PriceText = &PlacedText(*panel, "Check_PriceText", {0.0f, kPanePriceHeight}, kPaneLineSize,
                                         kHeadingFontSize, engine::TextAlignment::MiddleCenter);
    AddPaneButtons(*panel, root, window);
    // Starts hidden, since no slot is chosen yet; ItemButtonPush activates it through
    // CheckWindowRoot.
    pane->SetActive(false);
    window.CheckWindowRoot = pane;
}

}  // namespace

// The window component comes first because each step stores its parts in it. The pane comes last
// so that it covers the slots and buttons added before it.
void BuildShopWindow(engine::GameObject& root) {
    auto* window = AddWindow<ShopWindow>(root);
    AddScrapCount(root, *window);
    AddSlots(root, *window);
    AddReroll(root, *window);
    AddCheckPane(root, *window);
}

}  // namespace game
