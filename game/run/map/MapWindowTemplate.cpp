// Both windows animate in unscaled time, since time stands still around rooms. The map and the encounter
// window start hidden: the hub shows them. The map stays shown while a room is played, so its animator
// fades it out while "isElase" is set and back in when it is cleared; the encounter window hides itself
// at the end of its close animation. Positions are canvas units of the portrait canvas (1080 by 1920).
#include "game/run/map/MapWindowTemplate.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapElementIcon.h"
#include "game/run/map/MapFloorButton.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/LockMaker.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/UI_Pool.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// The encounter pause dims the room without taking its touches.
constexpr engine::Color kEncountDimColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kLinkLineColor{1.0f, 0.0f, 1.0f, 1.0f};  // the idle colour the map eases back to
constexpr engine::Color kFlashColor{1.0f, 1.0f, 1.0f, 0.6f};
constexpr engine::Color kRingColor{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kFrameColor{1.0f, 1.0f, 1.0f, 0.12f};
constexpr engine::Color kLockColor{0.85f, 0.2f, 0.2f, 0.85f};
// One line for each of the corner positions 1 to 4 of ButtonPosList. Positions from 5 on are not
// corners, so a higher count would draw lines to ordinary rooms.
constexpr int kLinkLines = 4;
// Sizes the sprite list in BuildTokenIcons, so both must change together.
constexpr int kTokenIcons = 3;
constexpr int kEncountFrames = 3;
constexpr int kLockMarkers = 16;

// The heroine's body stays on the default layer; a spawn marker she can see is refused.
constexpr int kHeroineBodyLayer = 0;
// The mask holds one bit per layer, not layer numbers: layer 0, the heroine's body, becomes the
// value 1.
constexpr engine::LayerMask kSightLayers{(1u << engine::LayerMask::kGroundLayer) | (1u << kHeroineBodyLayer)};

// Map window.
constexpr engine::Vector2 kLinkRootSize{640.0f, 960.0f};  // holds every button position
constexpr float kLinkLineWidth = 8.0f;
// A button in the farthest corner, (256, 408), reaches 256 + 60 = 316 across and 408 + 60 = 468
// up, just inside the 320 by 480 half of the link root. A larger button would stick out of it.
constexpr engine::Vector2 kRoomButtonSize{120.0f, 120.0f};
constexpr engine::Vector2 kRoomIconSize{88.0f, 88.0f};
constexpr engine::Vector2 kCostImageSize{44.0f, 44.0f};
constexpr engine::Vector2 kCostImagePosition{-50.9f, -50.9f};  // the lower corners mirror it
constexpr engine::Vector2 kCostFrameSize{96.0f, 44.0f};
constexpr int kCostFontSize = 30;
constexpr engine::Vector2 kBossLockSize{140.0f, 140.0f};
// The strip is as wide as its highlight's widest sweep.
constexpr float kStripFromTop = 240.0f;
constexpr float kStripHeight = 120.0f;
// Margins of 250 on both sides of the 1080 canvas leave 580 for the strip. Five icons need 5 * 96
// + 4 * 16 + 2 * 12 = 568, so a sixth would not fit.
constexpr float kStripSideMargin = 250.0f;
constexpr engine::Vector2 kElementIconSize{96.0f, 96.0f};
constexpr float kElementIconSpacing = 16.0f;
// (120 - 96) / 2 = 12, which centres the single row of icons in the height of the strip. Icons
// taller than the strip would make it negative.
constexpr float kElementIconInset = (kStripHeight - kElementIconSize.y) / 2.0f;
// With no width the highlight covers nothing until the window widens it. Its height is a little
// more than that of an icon.
constexpr engine::Vector2 kFlashClosedSize{0.0f, 100.0f};
constexpr engine::Vector2 kTokenIconSize{32.0f, 32.0f};  // the counters' resting size
constexpr engine::Vector2 kFirstTokenIcon{60.0f, -60.0f};
// With icons of 32 this leaves a gap of 24 between two counters.
constexpr float kTokenIconPitch = 56.0f;
constexpr engine::Vector2 kStatusButtonPosition{0.0f, 160.0f};
constexpr engine::Vector2 kStatusButtonSize{360.0f, 120.0f};
// The recommendation sparkle: one short-lived particle per emission, in real time.
constexpr float kSparkleSize = 24.0f;
constexpr float kSparkleSpeed = 120.0f;
// At a speed of 120 a sparkle travels 120 * 0.5 = 60 units before it dies.
constexpr float kSparkleLifetime = 0.5f;
constexpr float kSparkleRadius = 40.0f;
// Item codes of the crystal icons and the token of the scrap counter.
constexpr int kAlphaCrystalIcon = 2;
constexpr int kBetaCrystalIcon = 3;
// An index into TokenSprite, while the two crystal codes index ItemIcons. The two numberings are
// separate lists and must not be mixed.
constexpr int kScrapToken = 0;

// Encounter window.
constexpr float kFramesRaise = 120.0f;
// From the largest to the smallest, since later images are drawn over earlier ones and each
// smaller frame should lie on top of the larger.
constexpr float kFrameSizes[kEncountFrames] = {760.0f, 640.0f, 520.0f};
constexpr engine::Vector2 kElementImageSize{160.0f, 160.0f};
constexpr engine::Vector2 kFightButtonPosition{0.0f, 420.0f};
constexpr engine::Vector2 kFightButtonSize{520.0f, 150.0f};
// The status button spans 240 - 55 = 185 to 295 above the lower edge and the fight button 420 - 75
// = 345 to 495, which leaves 50 between them.
constexpr engine::Vector2 kPauseButtonPosition{0.0f, 240.0f};
constexpr engine::Vector2 kPauseButtonSize{360.0f, 110.0f};
constexpr engine::Vector2 kLockMarkerSize{128.0f, 128.0f};

// The map's animator states: open and close as every window, and the hidden map of a room in play.
constexpr std::string_view kElaseState = "MapElase";
// Looked up by its text, so whatever sets the flag has to spell it exactly like this.
constexpr const char* kElaseParameter = "isElase";
// This name and the next tie the animator's events to the table in MapElaseFade. Both sides use
// the constants, so a rename here keeps them in step.
constexpr const char* kHideMessage = "MapHide";
constexpr const char* kShowMessage = "MapShow";
constexpr float kMapAnimationSeconds = 0.25f;

// Hides and shows the whole map on its animator's events; the canvas group's input flags stay the
// map's own.
class MapElaseFade : public engine::Behaviour {
public:
    // Set by AddMapAnimator. It is the same group the window uses for its input flags, so this
    // class changes nothing but the alpha.
    engine::Ref<engine::CanvasGroup> group;

    // The table is static: it is built on the first message and shared by all instances, which
    // works because it holds only member pointers and the instance is passed to Dispatch.
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override {
        static const engine::MessageTable<MapElaseFade> table{{kHideMessage, &MapElaseFade::Hide},
                                                              {kShowMessage, &MapElaseFade::Show}};
        return table.Dispatch(*this, method, argument);
    }

private:
    // Only the alpha drops. The object stays active, so the map can keep working while it cannot
    // be seen, and Show needs no new opening.
    void Hide() { SetAlpha(0.0f); }
    void Show() { SetAlpha(1.0f); }
    void SetAlpha(float alpha) {
        if (group) {
            group->SetAlpha(alpha);
        }
    }
};

// Builds a state with a single event. The time is a share of the state's length: 0 fires as it
// begins, 1 at its end, here after 0.25 seconds.
engine::AnimatorState EventAt(std::string_view name, float normalizedTime, const std::string& method) {
    return {std::string(name), kMapAnimationSeconds, false, 60.0f, {{normalizedTime, method, {}}}};
}

// Opening shows the map; "isElase" hides it from any state and clearing it opens the map again.
std::shared_ptr<const engine::AnimatorController> MapController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The show event sits at the start of the open state, so the alpha is back at 1 as soon as the
    // map opens, also when it comes from the hidden state. Closing disables the object only at the
    // end, so that the animation can finish first.
    controller->states = {EventAt(kWindowOpenState, 0.0f, kShowMessage),
                          EventAt(kWindowCloseState, 1.0f, "ObjectDisable"),
                          EventAt(kElaseState, 0.0f, kHideMessage)};
    controller->parameters = {{kElaseParameter, engine::AnimatorParameterType::Bool}};
    using engine::ConditionMode;
    // The empty source name stands for any state. Setting the flag enters the hidden state, whose
    // event sets the alpha to 0; clearing it leads to the open state, whose event sets it to 1. No
    // transition leads to the close state, so it has to be played by name.
    controller->transitions = {
        {"", std::string(kElaseState), {{kElaseParameter, ConditionMode::If}}},
        {std::string(kElaseState), std::string(kWindowOpenState), {{kElaseParameter, ConditionMode::IfNot}}}};
    controller->defaultState = std::string(kWindowOpenState);
    return controller;
}

// The fade gets its group before the controller is set, so even an event at the very start of the
// default state finds a group to change.
engine::Animator* AddMapAnimator(engine::GameObject& root, engine::CanvasGroup& group) {
    root.AddComponent<MapElaseFade>()->group = &group;
    auto* animator = root.AddComponent<engine::Animator>();
    // With scaled time the animator would stand still while the time scale is zero, and the map
    // would neither fade out nor come back.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(MapController());
    return animator;
}

// Adds no animator, only the component that disables the root. The caller adds the animator whose
// close state ends with the "ObjectDisable" event.
void AddSelfHidingAnimator(engine::GameObject& root) {
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
}

// A decoration: it shows, and lets the pointer through to what lies under it.
engine::Image& Decoration(engine::Image& image, engine::Color color = engine::Color::White()) {
    return BarFill(image, color);
}

// Places the image around the centre of its parent and leaves it white. Callers that want another
// colour set it afterwards.
engine::Image& PlacedImage(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size) {
    auto* image = AddChildWith<engine::Image>(parent, name);
    PlaceAt(image->gameObject(), kCenter, position, size);
    return Decoration(*image);
}

// The member pointer selects which list of the catalogue to read. Without a catalogue the result
// is an empty name, so the catalogue has to exist before a window is built for its icons to
// appear.
std::string CatalogueSprite(const std::vector<std::string> ItemResourceStorage::*list, int index) {
    const ItemResourceStorage* catalogue = ItemResourceStorage::Instance.get();
    return catalogue ? ItemResourceStorage::SpriteAt(catalogue->*list, index) : std::string();
}

// Gives the button an image and a click handler but no place or size; the caller must set those.
// The handler is a member of the window, which sits on an object above the button.
template <class Window, class Handler>
engine::Button* AddPlainButton(engine::GameObject& parent, const std::string& name, Window* window,
                               Handler handler) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(window, handler);
    return button;
}

// A labelled button whose centre sits `position` above the middle of its parent's lower edge.
template <class Window, class Handler>
engine::Button* AddBottomButton(engine::GameObject& parent, const std::string& name, Window* window,
                                Handler handler, engine::Vector2 position, engine::Vector2 size,
                                const std::string& label, engine::Color face = kButtonColor) {
    engine::Button* button = AddPlainButton(parent, name, window, handler);
    PlaceAt(button->gameObject(), kBottom, position, size);
    ButtonFace(button->gameObject(), label, face);
    return button;
}

// The button's own parts: the hold fill under the ring and the icons, then the price label.
void BuildMapButtonFace(engine::GameObject& root, MapFloorButton& button) {
    PlaceAt(root, kCenter, {}, kRoomButtonSize);
    // The fill is created first among the children, so the ring, the icon and the price are drawn
    // over it.
    HoldButtonFace(root, *AddChildWith<engine::Image>(root, FillButton::kFillImageName), "");
    engine::Image& ring = PlacedImage(root, "CircleRect", {}, kRoomButtonSize);
    ring.color = kRingColor;
    button.CircleRect = &engine::RectTransform::Of(ring.gameObject());
    button.RoomIconImage = &PlacedImage(root, "RoomIconImage", {}, kRoomIconSize);
    button.CostImage = &PlacedImage(root, "CostImage", kCostImagePosition, kCostImageSize);
    engine::Image& frame = PlacedImage(root, "CostFrameRect", {}, kCostFrameSize);
    frame.color = kPanelColor;
    button.CostFrameRect = &engine::RectTransform::Of(frame.gameObject());
    // The text is a child of the frame and stretched over it, so moving CostFrameRect carries the
    // price along.
    auto* text = AddChildWith<engine::Text>(frame.gameObject(), "CostText");
    Stretch(text->gameObject());
    button.CostText = &BodyText(*text, kCostFontSize, engine::TextAlignment::MiddleCenter);
}

void BuildMapButton(engine::GameObject& root) {
    root.AddComponent<engine::Image>();
    // No click listener is added here. The press arrives through the FillButton added below.
    root.AddComponent<engine::Button>();
    auto* button = root.AddComponent<MapFloorButton>();
    button->MainRect = &engine::RectTransform::Of(root);
    button->MainCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    BuildMapButtonFace(root, *button);
    // Added after the face, so the child image named by kFillImageName already exists when the
    // component arrives.
    auto* fill = root.AddComponent<FillButton>();
    fill->SendTarget = &root;
    // The method is sent by name to the root, where MapFloorButton sits. The compiler does not
    // check this text, so a rename of the method has to be repeated here.
    fill->SendMethod = "ButtonPush";
    button->fillButton = fill;
}

void BuildMapElementIconButton(engine::GameObject& root) {
    // The same size as the cells of the strip's grid, so an icon keeps its size when the grid lays
    // it out.
    engine::RectTransform::Of(root).SetSizeDelta(kElementIconSize);
    auto* icon = root.AddComponent<MapElementIcon>();
    icon->IconImage = root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>()->onClick.AddListener(icon, &MapElementIcon::ButtonPush);
}

// Sets the size but no position: the marker is a pool entry and has to be placed by whoever takes
// it out.
void BuildLockMarker(engine::GameObject& root) {
    auto* marker = root.AddComponent<LockMaker>();
    marker->image = &Decoration(*root.AddComponent<engine::Image>(), kLockColor);
    marker->Rect = &engine::RectTransform::Of(root);
    marker->Rect->SetSizeDelta(kLockMarkerSize);
}

// A line from the centre to `corner`: centred halfway, as long as the way, turned to face the corner
// (angles grow counter-clockwise from up).
void PlaceLinkLine(engine::Image& line, engine::Vector2 corner) {
    // For the corner (-256, 408) the length is the root of 65536 + 166464, about 482, and the
    // middle is (-128, 204).
    constexpr float kDegreesPerRadian = 57.29578f;
    const float length = std::sqrt(corner.x * corner.x + corner.y * corner.y);
    PlaceAt(line.gameObject(), kCenter, {corner.x / 2.0f, corner.y / 2.0f}, {kLinkLineWidth, length});
    // x is negated because positive angles turn to the left from up. The corner (-256, 408) gives
    // atan2(256, 408), about 32 degrees to the left; (256, -408) gives about -148.
    line.transform().SetLocalRotation(std::atan2(-corner.x, corner.y) * kDegreesPerRadian);
    Decoration(line, kLinkLineColor);
}

void BuildLinkLines(engine::GameObject& linkRoot, MapWindow& window) {
    engine::GameObject* lines = engine::GameObject::Create("LinkLines", &linkRoot);
    Stretch(*lines);
    for (int index = 0; index < kLinkLines; ++index) {
        engine::Image* line = AddChildWith<engine::Image>(*lines, "LinkLine_" + std::to_string(index));
        PlaceLinkLine(*line, MapWindow::ButtonPosList[static_cast<size_t>(index + 1)]);
        // Lines start hidden and are switched on one by one through LinkLine.
        line->gameObject().SetActive(false);
        // Both lists grow in the same step, so an index means the same line in each of them.
        window.LinkLine.push_back(&line->gameObject());
        window.LinkLineImage.push_back(line);
    }
}

// The buttons and the lines between them scroll together; the lock sits over the boss in the centre.
void BuildRoomArea(engine::GameObject& root, MapWindow& window) {
    window.Link_Button_Root_Rect = AddChildWith<engine::RectTransform>(root, "Link_Button_Root");
    engine::GameObject& linkRoot = window.Link_Button_Root_Rect->gameObject();
    PlaceAt(linkRoot, kCenter, {}, kLinkRootSize);
    // The lines come first, then the button root, then the lock. This order of children puts the
    // buttons over the lines and the lock over the buttons.
    BuildLinkLines(linkRoot, window);
    window.FloorButtonRoot = engine::GameObject::Create("FloorButtonRoot", &linkRoot);
    Stretch(*window.FloorButtonRoot);
    // At 140 units it covers the button of 120 with 10 to spare on each side. It lets the pointer
    // through, so it does not stop a press by itself; that has to be decided by the window's
    // logic.
    engine::Image& lock = PlacedImage(linkRoot, "BossLockObj", {}, kBossLockSize);
    lock.color = kLockColor;
    window.BossLockObj = &lock.gameObject();
}

void BuildTokenIcons(engine::GameObject& root, MapWindow& window) {
    engine::GameObject* tokens = engine::GameObject::Create("TokenIcons", &root);
    Stretch(*tokens);
    // The order is fixed by TokenIconRect: scrap at 0, then alpha and beta, so that element 0
    // finds its counter at 1 and element 1 at 2.
    const std::string sprites[kTokenIcons] = {
        CatalogueSprite(&ItemResourceStorage::TokenSprite, kScrapToken),
        CatalogueSprite(&ItemResourceStorage::ItemIcons, kAlphaCrystalIcon),
        CatalogueSprite(&ItemResourceStorage::ItemIcons, kBetaCrystalIcon)};
    for (int index = 0; index < kTokenIcons; ++index) {
        engine::Image* icon = AddChildWith<engine::Image>(*tokens, "TokenIcon_" + std::to_string(index));
        // y grows upwards, so the icons go down the left edge at -60, -116 and -172.
        const engine::Vector2 position{kFirstTokenIcon.x, kFirstTokenIcon.y - kTokenIconPitch * index};
        window.TokenIconRect.push_back(&PlaceAt(icon->gameObject(), kTopLeft, position, kTokenIconSize));
        Decoration(*icon).sprite = sprites[index];
    }
}

void BuildSparkle(engine::GameObject& root, MapWindow& window) {
    window.BreakParticle = AddChildWith<engine::ParticleSystem>(root, "BreakParticle");
    engine::ParticleSystem& sparkle = *window.BreakParticle;
    PlaceAt(sparkle.gameObject(), kCenter, {}, {});
    sparkle.main.startSize = kSparkleSize;
    sparkle.main.startSpeed = kSparkleSpeed;
    sparkle.main.startLifetime = kSparkleLifetime;
    sparkle.main.loop = false;
    sparkle.main.playOnAwake = false;
    sparkle.main.useUnscaledTime = true;
    sparkle.shape.radius = kSparkleRadius;
    // Together with playOnAwake being off, this keeps the system silent until the window's code
    // emits particles.
    sparkle.emission.enabled = false;
}

// The strip of upcoming area elements across the top: its icons in one row, its highlight over it.
void BuildElementStrip(engine::GameObject& root, MapWindow& window) {
    window.MapElementIconButton = std::make_shared<const engine::Template>(
        engine::Template{"MapElementIcon", BuildMapElementIconButton});
    // The window takes its own list of sprite names. Without a catalogue the list stays empty, so
    // its size must be checked before an element id is used as an index.
    if (const ItemResourceStorage* catalogue = ItemResourceStorage::Instance.get()) {
        window.MapElementIcon = catalogue->AreaElementIcon;
    }
    engine::Image* strip = AddChildWith<engine::Image>(root, "MapElementRoot");
    PlaceRowFromTop(strip->gameObject(), kStripFromTop, kStripHeight, kStripSideMargin);
    PanelBackground(strip->gameObject());
    window.MapElementRoot = &strip->gameObject();

    // A sibling of the strip rather than its child, placed with the same values to lie exactly
    // over it. A change to one placement must be made to the other as well.
    window.MapElementIcon_Root = engine::GameObject::Create("MapElementIcon_Root", &root);
    PlaceRowFromTop(*window.MapElementIcon_Root, kStripFromTop, kStripHeight, kStripSideMargin);
    auto* row = window.MapElementIcon_Root->AddComponent<engine::GridLayoutGroup>();
    row->cellSize = kElementIconSize;
    row->spacing = {kElementIconSpacing, 0.0f};
    row->constraint = engine::GridConstraint::FixedRowCount;
    row->padding = {kElementIconInset, kElementIconInset, kElementIconInset, kElementIconInset};

    // Created after the strip and the icon row so that it is drawn over both.
    engine::Image* flash = AddChildWith<engine::Image>(root, "MapElement_FlashRect");
    window.MapElement_FlashRect =
        &PlaceAt(flash->gameObject(), kTop, {0.0f, -kStripFromTop}, kFlashClosedSize);
    Decoration(*flash, kFlashColor);
}

void BuildMapParts(engine::GameObject& root, MapWindow& window) {
    // Only the recipe is stored here. BuildMapButton runs when the window creates a room button
    // from it.
    window.MapButton =
        std::make_shared<const engine::Template>(engine::Template{"MapButton", BuildMapButton});
    window.GroundLayer = kSightLayers;
    BuildRoomArea(root, window);
    BuildTokenIcons(root, window);
    BuildSparkle(root, window);
    BuildElementStrip(root, window);
    AddBottomButton(root, "StatusButton", &window, &MapWindow::StatusButtonPush, kStatusButtonPosition,
                    kStatusButtonSize, "Status");
}

void BuildMapWindow(engine::GameObject& root) {
    // Switched off before any component is added, so the window is not enabled while its parts are
    // still unset.
    root.SetActive(false);
    Stretch(root);
    auto* window = root.AddComponent<MapWindow>();
    // Must exist before the animator is built, since the fade holds on to this group.
    window->MainCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    window->MainAnim = AddMapAnimator(root, *window->MainCanvasGroup);
    AddSelfHidingAnimator(root);
    BuildMapParts(root, *window);
}

// Turning frames behind the element of the room, the fight and status buttons below them.
void BuildEncountParts(engine::GameObject& root, EncountWindow& window) {
    for (int index = 0; index < kEncountFrames; ++index) {
        const float side = kFrameSizes[index];
        engine::Image& frame =
            PlacedImage(root, "BG_Frame_" + std::to_string(index), {0.0f, kFramesRaise}, {side, side});
        frame.color = kFrameColor;
        window.BG_Frame_Rect.push_back(&engine::RectTransform::Of(frame.gameObject()));
    }
    // One object serves as both picture and button. AddPlainButton already gave it an image, which
    // is fetched below as MapElementImage for the window to change its sprite.
    engine::Button* element =
        AddPlainButton(root, "MapElementImage", &window, &EncountWindow::AreaElementIconPush);
    PlaceAt(element->gameObject(), kCenter, {0.0f, kFramesRaise}, kElementImageSize);
    window.MapElementImage = element->gameObject().GetComponent<engine::Image>();
    AddBottomButton(root, "FightButton", &window, &EncountWindow::FightButtonPush, kFightButtonPosition,
                    kFightButtonSize, "Fight", kAccentButtonColor);
    AddBottomButton(root, "PauseButton", &window, &EncountWindow::PauseButtonPush, kPauseButtonPosition,
                    kPauseButtonSize, "Status");
}

void BuildEncountWindow(engine::GameObject& root) {
    root.SetActive(false);
    Stretch(root);
    BarFill(*root.AddComponent<engine::Image>(), kEncountDimColor);
    auto* window = root.AddComponent<EncountWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    // The event name passed here is the one WindowAnimDisabler needs at the end of the close
    // animation; the disabler is added on the next line.
    window->MainAnim = AddWindowAnimator(root, "ObjectDisable");
    AddSelfHidingAnimator(root);
    BuildEncountParts(root, *window);
    window->uiPool = AddChildWith<UI_Pool>(root, "UI_Pool");
    Stretch(window->uiPool->gameObject());
    // PrePoolObj and PrePoolCount are parallel lists: the count pushed below belongs to this
    // template, so a new entry needs a push to both, in the same order.
    window->uiPool->PrePoolObj.push_back(
        std::make_shared<const engine::Template>(engine::Template{"LockMaker", BuildLockMarker}));
    window->uiPool->PrePoolCount.push_back(kLockMarkers);
}

}  // namespace

void RegisterMapWindowTemplate() {
    // Nothing is built yet: the builder is stored under the folder and window name and runs when
    // the window is created. The registration must therefore come before the first attempt to load
    // the window by that path.
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "MapWindow",
                                        {"MapWindow", BuildMapWindow});
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "EncountWindow",
                                        {"EncountWindow", BuildEncountWindow});
}

}  // namespace game
