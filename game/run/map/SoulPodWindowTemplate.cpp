/*
 * Builds the soul pod's window in code: the root gets the window component and its animator, then
 * come the backdrop, the status strip, the speaker with the text, the choices and a status button.
 * Each builder creates child objects, places them and stores references to them in the window, and
 * the order in which it adds to a list becomes the index the window works with. Choice buttons are
 * only described here, by a template that the window instantiates once per choice, so
 * BuildSoulPodButton runs later than the rest.
 */
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ItemFlavorButtonTemplate.h"
#include "game/run/map/SoulPodButton.h"
#include "game/run/map/SoulPodWindow.h"
#include "game/ui/hub/TextAdder.h"

namespace game {
namespace {

using namespace access_window_parts;

// The status strip along the top: an icon and its count per entry, the life bar in the fourth.
constexpr float kStripHeight = 820.0f;
constexpr engine::Vector2 kStripSize{1000.0f, 120.0f};
constexpr float kStripPitch = 200.0f;
constexpr engine::Vector2 kStripIconSize{32.0f, 32.0f};
constexpr engine::Vector2 kStripCountSize{150.0f, 60.0f};
constexpr engine::Vector2 kLifeBarSize{160.0f, 24.0f};
// A count sits right of its icon; the life counts sit above and below the bar.
constexpr engine::Vector2 kCountOffset{100.0f, 0.0f};
constexpr engine::Vector2 kLifeCountOffset{0.0f, 36.0f};
// The counts hang to the right of their icons, so the row of icons moves left to keep the whole
// strip near the middle.
constexpr float kStripLeftShift = 60.0f;
// The strip's icons, in `IconRect` order, by their entry of the catalogue's item icons.
constexpr std::array<int, SoulPodWindow::kStripIcons> kStripIconSprites = {2, 3, 5, 0, 10};
// The entry of the strip whose count each token text is: cursed scrap, both crystals, then shields.
constexpr std::array<int, 4> kTokenEntries = {SoulPodWindow::kScrapIcon, SoulPodWindow::kCrystal0Icon,
                                              SoulPodWindow::kCrystal1Icon, SoulPodWindow::kShieldIcon};

// The speaker above the text, the choices below it.
constexpr float kTitleHeight = 660.0f;
constexpr engine::Vector2 kTitleSize{900.0f, 100.0f};
constexpr float kCharacterHeight = 360.0f;
constexpr engine::Vector2 kCharacterSize{400.0f, 400.0f};
constexpr engine::Vector2 kFrameSize{480.0f, 480.0f};
constexpr engine::Color kFrameColor{0.55f, 0.75f, 0.95f, 0.35f};
constexpr float kTextHeight = 20.0f;
constexpr engine::Vector2 kTextSize{900.0f, 260.0f};
constexpr float kChoicesHeight = -400.0f;
constexpr engine::Vector2 kChoicesSize{900.0f, 640.0f};
constexpr float kChoiceSpacing = 16.0f;
constexpr float kStatusButtonHeight = -820.0f;

// A choice: its label on the left, the previews of what it gives on the right.
constexpr engine::Vector2 kChoiceSize{900.0f, 150.0f};
constexpr float kLabelWidth = 560.0f;
constexpr engine::Vector2 kPreviewCell{120.0f, 120.0f};
constexpr engine::Vector2 kPreviewSpacing{8.0f, 0.0f};
constexpr int kChoiceFontSize = 34;

// Without a catalogue the name is empty, and the strip is still built with all its entries.
std::string StripSprite(int index) {
    const ItemResourceStorage* catalogue = ItemResourceStorage::Instance.get();
    return catalogue ? ItemResourceStorage::SpriteAt(catalogue->ItemIcons, index) : std::string();
}

// The box is 150 wide and its centre lies 100 right of the icon's, so it begins 25 from that
// centre, 9 past the edge of the 32 wide icon. Left alignment keeps short numbers beside the icon.
engine::Text* AddCount(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    auto* count = AddChildWith<engine::Text>(parent, name);
    PlaceAt(count->gameObject(), kCenter, position, kStripCountSize);
    BodyText(*count, kBodyFontSize, engine::TextAlignment::MiddleLeft);
    return count;
}

void BuildLifeBar(engine::GameObject& strip, SoulPodWindow& window, engine::Vector2 position) {
    auto* bar = AddChildWith<engine::Slider>(strip, "LifeSlider");
    PlaceAt(bar->gameObject(), kCenter, position, kLifeBarSize);
    BarFill(*bar->gameObject().AddComponent<engine::Image>(), kGaugeBackColor);
    // The bar only displays life; left interactable, it could be dragged by the player.
    bar->interactable = false;
    window.LifeSlider = bar;
    window.LifeCount_Text = AddCount(strip, "LifeCount_Text", position + kLifeCountOffset);
    // Subtracting the same offset mirrors the two counts: current life stands 36 above the bar's
    // centre, maximum life 36 below it.
    window.MaxLifeCount_Text = AddCount(strip, "MaxLifeCount_Text", position - kLifeCountOffset);
}

// IconRect follows the StripIcon order but TokenText follows kTokenEntries, so equal indices do
// not belong together: TokenText[0] stands beside IconRect[2]. Changing either order moves counts
// to the wrong icons.
void BuildStatusStrip(engine::GameObject& root, SoulPodWindow& window) {
    engine::GameObject* strip = engine::GameObject::Create("StatusStrip", &root);
    PlaceAt(*strip, kCenter, {0.0f, kStripHeight}, kStripSize);
    std::array<engine::Vector2, SoulPodWindow::kStripIcons> centres{};
    for (int icon = 0; icon < SoulPodWindow::kStripIcons; ++icon) {
        // Icon 2 is the middle one. With a pitch of 200 and a shift of 60 the centres lie at -460,
        // -260, -60, 140 and 340.
        centres[static_cast<size_t>(icon)] = {(icon - 2) * kStripPitch - kStripLeftShift, 0.0f};
        auto* image = AddChildWith<engine::Image>(*strip, "IconRect_" + std::to_string(icon));
        window.IconRect.push_back(
            &PlaceAt(image->gameObject(), kCenter, centres[static_cast<size_t>(icon)], kStripIconSize));
        BarFill(*image, engine::Color::White()).sprite =
            StripSprite(kStripIconSprites[static_cast<size_t>(icon)]);
    }
    // Token 0 belongs to entry 2, so its count lands at -60 + 100 = 40; token 3 belongs to entry 4
    // and lands at 440. The life entry gets no token text.
    for (size_t token = 0; token < kTokenEntries.size(); ++token) {
        const engine::Vector2 beside = centres[static_cast<size_t>(kTokenEntries[token])] + kCountOffset;
        window.TokenText.push_back(AddCount(*strip, "TokenText_" + std::to_string(token), beside));
    }
    // Life takes the place a count would have: the bar is centred at 140 + 100 = 240 and ends at
    // 320, just before the shield icon begins at 324.
    BuildLifeBar(*strip, window, centres[SoulPodWindow::kLifeIcon] + kCountOffset);
}

void BuildSpeaker(engine::GameObject& root, SoulPodWindow& window) {
    // One frame for each of the two values in BG_FrameRad. At 480 across they reach 40 past the
    // 400 wide character on every side.
    for (int frame = 0; frame < 2; ++frame) {
        auto* image = AddChildWith<engine::Image>(root, "BG_Frame_" + std::to_string(frame));
        window.BG_FrameRect.push_back(
            &PlaceAt(image->gameObject(), kCenter, {0.0f, kCharacterHeight}, kFrameSize));
        BarFill(*image, kFrameColor);
    }
    auto* character = AddChildWith<engine::Image>(root, "EventCharacterImage");
    PlaceAt(character->gameObject(), kCenter, {0.0f, kCharacterHeight}, kCharacterSize);
    // The picture is decoration and must not catch pointer hits.
    character->raycastTarget = false;
    window.EventCharacterImage = character;
    auto* title = AddChildWith<engine::Text>(root, "EventTitleText");
    PlaceAt(title->gameObject(), kCenter, {0.0f, kTitleHeight}, kTitleSize);
    window.EventTitleText = &BodyText(*title, kHeadingFontSize, engine::TextAlignment::MiddleCenter);
    auto* panel = AddChildWith<engine::Image>(root, "EvemtFlavorPanel");
    PlaceAt(panel->gameObject(), kCenter, {0.0f, kTextHeight}, kTextSize);
    PanelBackground(panel->gameObject());
    auto* text = AddChildWith<engine::Text>(panel->gameObject(), "EvemtFlavorText");
    // Insets of 24 leave the text 852 by 212 inside the 900 by 260 panel.
    Stretch(text->gameObject(), {24.0f, 24.0f, 24.0f, 24.0f});
    BodyText(*text, kBodyFontSize, engine::TextAlignment::UpperLeft);
    // The window hands event texts to the adder and not to the text itself, so the adder sits on
    // the same object as the text.
    window.EvemtFlavorText = text->gameObject().AddComponent<TextAdder>();
}

// Runs on the root of a new button, so the references and the click handler belong to that button
// alone. Label, link and offer id are filled in afterwards by BuildChoiceButton.
void BuildSoulPodButton(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta(kChoiceSize);
    auto* choice = root.AddComponent<SoulPodButton>();
    // ButtonDisable works through this group; without it a choice that cannot be paid would stay
    // open to a push.
    choice->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    ButtonFace(root, "");
    root.AddComponent<engine::Button>()->onClick.AddListener(choice, &SoulPodButton::ButtonPush);
    auto* label = AddChildWith<engine::Text>(root, "Label");
    // The right inset is 900 - 560 = 340, so the label ends at 560, exactly where the previews'
    // left inset begins.
    Stretch(label->gameObject(), {24.0f, kChoiceSize.x - kLabelWidth, 8.0f, 8.0f});
    choice->text = &BodyText(*label, kChoiceFontSize, engine::TextAlignment::MiddleLeft);
    engine::GameObject* previews = engine::GameObject::Create("PreviewRoot", &root);
    // Insets of 15 above and below leave 120 of the 150 height, which is one preview cell.
    Stretch(*previews, {kLabelWidth, 16.0f, 15.0f, 15.0f});
    auto* row = previews->AddComponent<engine::GridLayoutGroup>();
    row->cellSize = kPreviewCell;
    row->spacing = kPreviewSpacing;
    row->constraint = engine::GridConstraint::FixedRowCount;
    choice->PreviewRoot = previews;
}

void BuildChoices(engine::GameObject& root, SoulPodWindow& window) {
    window.ButtonRoot = engine::GameObject::Create("ButtonRoot", &root);
    PlaceAt(*window.ButtonRoot, kCenter, {0.0f, kChoicesHeight}, kChoicesSize);
    auto* column = window.ButtonRoot->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kChoiceSpacing;
    // Holds a name and a build function only; no choice exists until the window instantiates it
    // under ButtonRoot.
    window.SoulPodButton =
        std::make_shared<const engine::Template>(engine::Template{"SoulPodButton", BuildSoulPodButton});
    window.ItemFlavorButton = ItemFlavorButtonTemplate();
    window.GunObjRoot = engine::GameObject::Create("GunObjRoot", &root);
    // Kept inactive so that objects placed under it neither show nor update.
    window.GunObjRoot->SetActive(false);
}

}  // namespace

void BuildSoulPodWindow(engine::GameObject& root) {
    // Inactive before any component is added, so the window does not run while its references are
    // still empty.
    root.SetActive(false);
    auto* window = root.AddComponent<SoulPodWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    // The target is the object that carries the window, whose OnDisable gives play back.
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    ModalBackdrop(root);
    BuildStatusStrip(root, *window);
    BuildSpeaker(root, *window);
    BuildChoices(root, *window);
    AddButton(root, "StatusButton", window, &SoulPodWindow::StatusButtonPush, "Status", kStatusButtonHeight);
}

}  // namespace game
