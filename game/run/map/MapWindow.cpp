// The map's opening, its frame step and the choice of a room. A choice is recorded and saved before the
// crystals are paid, so that the save a continue reloads pays for the room again when it is re-entered;
// a refused choice leaves the run exactly as it was.
#include "game/run/map/MapWindow.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/run/map/MapFloorButton.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/ShaderTimeParamSetter.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/hub/WindowPresence.h"

namespace game {
namespace {

constexpr std::string_view kTrashBoxWindow = "MaterialStorageWindow";
// The windows a light-graphics game does not keep from room to room.
constexpr std::array<std::string_view, 3> kLightModeDroppedWindows = {"ItemGetWindow", "ZorizaChipWindow",
                                                                      "ShopWindow"};

constexpr std::string_view kElaseParameter = "isElase";
constexpr engine::Color kLinkLineColor{1.0f, 0.0f, 1.0f, 1.0f};
constexpr float kRootScrollSpeed = 1000.0f;  // canvas units per second
constexpr float kLinkLineFadeInZoom = 10.0f;
constexpr float kLinkLineFadeOnReturn = 0.5f;
constexpr float kRoomZoomSize = 3.2f;
constexpr float kRoomZoomFactor = 2.0f;
constexpr engine::Vector2 kTokenIconSize{32.0f, 32.0f};
constexpr engine::Vector2 kTokenIconPulseSize{64.0f, 64.0f};
constexpr float kTokenIconShrinkSpeed = 50.0f;  // canvas units per second
constexpr float kRecomendParticleInterval = 0.2f;
// The sparkle shows the way to battle rooms only while the area is young.
constexpr int kRecomendRoomCountMax = MainManager::EliteLv[1];
constexpr int kLastActiveStage = 7;
constexpr int kShortOfCrystalsText = 122;
constexpr int kStatusAchievementLv = 14;
constexpr int kFirstStatusAchievement = 29;
constexpr int kMapStoryScene = 224;
constexpr int kAreaElementTutorial = 29;

// Found by the template each hub child was built from, so that the map needs no window's class.
void DestroyHubWindow(std::string_view templateName) {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    // Children without a WindowPresence are passed over, and every child with the name is
    // destroyed, not just the first.
    for (engine::GameObject* child : hub->gameObject().children()) {
        auto* presence = child->GetComponent<WindowPresence>();
        if (presence && presence->windowName == templateName) {
            engine::Destroy(child);
        }
    }
}

// What the last room's access points left open would be stale on the map.
void DestroyLeftoverWindows() {
    DestroyHubWindow(kTrashBoxWindow);
    // The material storage window goes in both modes. The other windows and the resource unload
    // belong to light mode only, and the unload comes last so that the windows using the resources
    // have been dropped first.
    if (!ConfigHolder::Required().isLightMode) {
        return;
    }
    for (std::string_view window : kLightModeDroppedWindows) {
        DestroyHubWindow(window);
    }
    MainManager::Resources_Unload();
}

// Apart from free rooms only elements 0 and 1 can be paid with. The press handler relies on this
// test before it uses the element as an index into the crystal counts.
bool IsCostElement(int element) {
    return element == 0 || element == 1 || element == RoomStatus::kFree;
}

void AchieveStatusLevels() {
    const std::array<int, 3>& levels = InGameDataManager::Required().StatusLv;
    for (size_t status = 0; status < levels.size(); ++status) {
        // The comparison is strict, so a status earns its achievement at level 15. The three
        // statuses map to the ids 29, 30 and 31 in order.
        if (levels[status] > kStatusAchievementLv) {
            AchieveManager::Achieve_Get(kFirstStatusAchievement + static_cast<int>(status));
        }
    }
}

// The strip means nothing at difficulty 1, whose only element is none.
void ShowAreaElementStrip(MapWindow& map) {
    const bool isShown = GameSetting::Required().CausalityLv != 1;
    if (map.MapElementRoot) {
        map.MapElementRoot->SetActive(isShown);
    }
    if (isShown && MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitTutorialAdd(kAreaElementTutorial);
    }
    if (map.MapElementIcon_Root) {
        map.MapElementIcon_Root->SetActive(isShown);
    }
}

// A missing strip also counts as empty, so the caller then asks for a reload.
bool HasNoElementIcons(const MapWindow& map) {
    return !map.MapElementIcon_Root || map.MapElementIcon_Root->children().empty();
}

void MoveLinkRoot(MapWindow& map, float frameTime) {
    if (map.Link_Button_Root_Rect) {
        map.Link_Button_Root_Rect->SetAnchoredPosition(
            engine::MoveTowards(map.Link_Button_Root_Rect->anchoredPosition(), map.FloorButtonRoot_TargetPos,
                                kRootScrollSpeed * frameTime));
    }
}

void FadeLinkLines(MapWindow& map, engine::Color target, float fraction) {
    for (const engine::Ref<engine::Image>& line : map.LinkLineImage) {
        // Each call covers a fraction of the remaining gap, so a line nears its colour ever more
        // slowly instead of moving at a fixed rate.
        if (line) {
            line->color = engine::Lerp(line->color, target, fraction);
        }
    }
}

void SetElase(MapWindow& map, bool isElase) {
    if (map.MainAnim) {
        map.MainAnim->SetBool(kElaseParameter, isElase);
    }
}

// Once per pressed button: the camera pulls back while the map hides and the room appears behind it.
void ZoomIntoRoom(MapWindow& map) {
    MapFloorButton* button = map.SetTargetButton.get();
    // The button's own onSizeEffect marks the zoom as done. Without this test the camera size
    // would double on every frame of the Zoom mode.
    if (!button || button->onSizeEffect) {
        return;
    }
    if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
        camera->MaxZoomSize = kRoomZoomSize;
        if (camera->camera) {
            camera->camera->orthographicSize *= kRoomZoomFactor;
        }
    }
    SetElase(map, true);
    button->onSizeEffect = true;
}

void ZoomOutOfRoom(MapWindow& map) {
    // Clearing the flag lets the button shrink back and also allows the next zoom. The camera's
    // values are not restored here.
    if (map.SetTargetButton) {
        map.SetTargetButton->onSizeEffect = false;
    }
    SetElase(map, false);
}

bool IsRoomLoading() {
    // Without a map manager nothing counts as loading, so the choice is not held up.
    return MapManager::Instance && MapManager::Instance->isMapLoading;
}

// The building's first step sets Zoom too; setting it here keeps a building that stops early from being
// started again next frame.
void StartChosenRoom(MapWindow& map, float frameTime) {
    map.ButtonUpDelayCount -= frameTime;
    // Both conditions must hold in the same frame: the delay has run out and no room is loading.
    // If loading takes longer, the counter just goes on below zero and the room starts on the
    // first free frame.
    if (map.ButtonUpDelayCount > 0.0f || IsRoomLoading()) {
        return;
    }
    map.animmode = MapWindow::AnimMode::Zoom;
    map.StartCoroutine(map.InstantiateRoom(map.NextRoomType));
}

void EmitBreakParticle(MapWindow& map, engine::Vector2 anchoredPosition) {
    if (!map.BreakParticle) {
        return;
    }
    engine::RectTransform::Of(map.BreakParticle->gameObject()).SetAnchoredPosition(anchoredPosition);
    map.BreakParticle->Emit(1);
}

// A refusal re-arms the hold lock that the confirmed hold closed, so the map stays usable.
void RefuseChoice() {
    FillButton::PushEnabled = true;
}

void RefuseUnaffordable(int element) {
    std::string text = ExcelSheetManager::Required().LanguageTextSearch(kShortOfCrystalsText, false);
    MainUI_Root::Required().MiniPopOpen(std::move(text), MapWindow::CrystalIcon(element), false, true);
    RefuseChoice();
}

// The choice is the continue point of the room: saved before the gate and the payment.
void SaveChoice() {
    InGameDataManager& run = InGameDataManager::Required();
    // The flag is set before the save so that the saved data already has it, and it is set even
    // when the save is skipped.
    run.isResumeDataActive = true;
    // Turning isSaveActive off skips just one save, because the line after it switches saving back
    // on for the next choice.
    if (MapWindow::isSaveActive) {
        run.DataSave(false);
    }
    MapWindow::isSaveActive = true;
}

void PayCrystals(MapWindow& map, int element, int price) {
    // The icon's slot is one above the element: element 0 pulses icon 1 and element 1 pulses icon
    // 2. A missing icon costs only the pulse, not the payment.
    const size_t counter = static_cast<size_t>(element) + 1;
    if (counter < map.TokenIconRect.size() && map.TokenIconRect[counter]) {
        // The icon jumps to double size here, and TokenIconUpdate shrinks it back over the next
        // frames.
        map.TokenIconRect[counter]->SetSizeDelta(kTokenIconPulseSize);
    }
    MainManager::ElementCrystalAdd(element, -price);
    // Only paid rooms get here, so after a free room the last gate element is still that of the
    // room paid before.
    if (MapManager::Instance) {
        MapManager::Instance->LastGateElementID = element;
    }
}

}  // namespace

void MapWindow::WindowOpen(bool isReturn, bool isAutoNextRoom) {
    DestroyLeftoverWindows();
    OpenWindowSteps({isOpen, MainCanvasGroup.get(), MainAnim.get()});
    // The automatic way leaves early: isContinueFrag keeps its value and the return routine is not
    // started, even if isReturn is set as well.
    if (isAutoNextRoom) {
        StartCoroutine(AutoNextRoom());
        return;
    }
    isContinueFrag = false;
    if (isReturn) {
        // Old routines are stopped before the return starts; in the other order the return would
        // be stopped along with them.
        StopAllCoroutines();
        StartCoroutine(WindowReturnCoroutine());
    }
}

void MapWindow::CanvasIntractSet(bool SetEnabled) {
    SetWindowInteractive(MainCanvasGroup.get(), SetEnabled);
}

void MapWindow::Start() {
    // The map starts locked against touches, and Start itself does not unlock it.
    CanvasIntractSet(false);
    MapStatusSetUp();
    engine::Application::AddPauseListener(this, &MapWindow::OnApplicationPause);
}

void MapWindow::OnEnable() {
    if (AchieveManager::Instance) {
        AchieveManager::Instance->isNoDamageFrag = true;
    }
    AchieveStatusLevels();
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitNobelAdd(kMapStoryScene);
    }
    ShowAreaElementStrip(*this);
    ShaderTimeParamSetter::TimeParam = 0.0f;
    // The strip is filled only while it has no icons and the run already has its elements, so
    // showing the map again does not rebuild it.
    if (HasNoElementIcons(*this) && !InGameDataManager::Required().AreaElement_List.empty()) {
        AreaElementReload(false);
    }
    EnemyBase::GlobalBuffID = 0;
}

void MapWindow::Update() {
    const float frameTime = engine::Time::unscaledDeltaTime();
    MapElementFlashImage_Update();
    TokenIconUpdate();
    RecomendParticle_Update();
    // The scroll runs before the mode step, so a target set by the Idle mode takes effect on the
    // next frame.
    MoveLinkRoot(*this, frameTime);
    AnimModeUpdate(frameTime);
}

void MapWindow::AnimModeUpdate(float frameTime) {
    switch (animmode) {
        case AnimMode::Idle:
            // Idle scrolls the map back to its unshifted place, whatever room it was centred on
            // before.
            FloorButtonRoot_TargetPos = {0.0f, 0.0f};
            FadeLinkLines(*this, kLinkLineColor, frameTime);
            break;
        case AnimMode::Selected:
            StartChosenRoom(*this, frameTime);
            break;
        case AnimMode::Zoom:
            // This is a second scroll step in the same frame, after the one in Update, so the map
            // moves twice as fast while zooming: about 33 units instead of 17 at 60 frames per
            // second.
            MoveLinkRoot(*this, frameTime);
            // At 60 frames per second the fraction is 10 / 60, so the lines lose about a sixth of
            // their remaining difference each frame.
            FadeLinkLines(*this, ColorStorage::ElaseColor, kLinkLineFadeInZoom * frameTime);
            ZoomIntoRoom(*this);
            break;
        case AnimMode::ZoomEnd:
            FadeLinkLines(*this, kLinkLineColor, kLinkLineFadeOnReturn * frameTime);
            ZoomOutOfRoom(*this);
            break;
    }
}

void MapWindow::OnApplicationPause(bool paused) {
    // Only the return from a pause matters; going into it changes nothing.
    if (!paused) {
        ShaderTimeParamSetter::TimeParam = 0.0f;
    }
}

void MapWindow::MapFloorButton_Push(engine::Vector2 SetButtonPos, MapFloorButton* SetButton) {
    InGameDataManager& run = InGameDataManager::Required();
    // A null button is given the end iterator, so it is refused in the same way as a room that is
    // not on the map.
    auto found = SetButton ? run.RoomStatusList.find(SetButton->ButtonID) : run.RoomStatusList.end();
    if (found == run.RoomStatusList.end() || !IsCostElement(found->second[RoomStatus::kCostElement])) {
        engine::Log::Warning("MapWindow: a pressed room is not on the map or has no known cost element");
        RefuseChoice();
        return;
    }
    // The room is copied, so the steps below do not depend on the map's entry staying in place.
    const RoomStatus room = found->second;
    const int element = room[RoomStatus::kCostElement];
    const int price = GetCrystalCost(element, room[RoomStatus::kCost]);
    // The free test comes first because a free room's element must not be used as an index. Having
    // exactly the price is enough: 30 crystals pay for a room of 30.
    if (element != RoomStatus::kFree && run.ElementCrystal[static_cast<size_t>(element)] < price) {
        RefuseUnaffordable(element);
        return;
    }
    LastSelectedRoomStatus = room;
    NextRoomType = RoomTypeOfKind(room[RoomStatus::kRoomType]);
    engine::Log::Info(RoomTypeName(NextRoomType));
    // The canvas is locked before anything else follows, so no second room can be chosen while
    // this one is being entered.
    CanvasIntractSet(false);
    run.LastSelectedRoomID = room[RoomStatus::kKey];
    run.LastSelectedRoomType = room[RoomStatus::kRoomType];
    // The map moves against the button's offset to centre it: a button at (300, -120) gives the
    // target (-300, 120).
    FloorButtonRoot_TargetPos = -SetButtonPos;
    animmode = AnimMode::Selected;
    // The delay restarts with each accepted choice; StartChosenRoom counts it down.
    ButtonUpDelayCount = ButtonUpDelay;
    SaveChoice();
    if (MapManager::Instance) {
        // The gate is told of free rooms too; only the payment below is skipped for them.
        MapManager::Instance->EnterGateOption(element);
    }
    if (element != RoomStatus::kFree) {
        PayCrystals(*this, element, price);
    }
}

bool MapWindow::isActivateMap() const {
    const int stage = InGameDataManager::Required().StageID;
    // Both ends count, so the map is active on stages 0 to 7.
    return stage >= 0 && stage <= kLastActiveStage;
}

bool MapWindow::isActivateBoss() const {
    return isActivateMap();
}

void MapWindow::MapObjDestroy() {
    if (MapManager::Instance) {
        // Only the children go; the root stays for the next room to be built under.
        engine::DestroyChildren(MapManager::Instance->MapObjRoot.get());
    }
}

void MapWindow::StatusButtonPush() {
    MainUI_Root::Required().StatusOpen();
}

// The build has no debug console; a development build writes the list to the log instead.
void MapWindow::ListView() {
    if (MainManager::Required().buildmode != MainManager::BuildMode::Develop) {
        return;
    }
    for (const auto& [key, room] : InGameDataManager::Required().RoomStatusList) {
        // A line is the key followed by the room's values, all joined by colons, such as 12:1:3.
        std::string line = std::to_string(key);
        for (int value : room.values) {
            line += ":" + std::to_string(value);
        }
        engine::Log::Info(line);
    }
}

void MapWindow::TokenIconUpdate() {
    // The step limits the length of the size vector. From 64 × 64 to 32 × 32 that is about 45
    // units, so a pulse lasts roughly 0.9 s at 50 units per second.
    const float step = kTokenIconShrinkSpeed * engine::Time::unscaledDeltaTime();
    for (const engine::Ref<engine::RectTransform>& icon : TokenIconRect) {
        if (icon) {
            icon->SetSizeDelta(engine::MoveTowards(icon->sizeDelta(), kTokenIconSize, step));
        }
    }
}

void MapWindow::RecomendParticle_PosSet(engine::RectTransform* SetRect) {
    if (SetRect) {
        // The sparkle uses the same particle system as the room breaks, moved to the recommended
        // button for each particle.
        EmitBreakParticle(*this, SetRect->anchoredPosition());
    }
}

void MapWindow::RecomendParticle_Update() {
    // A map without its canvas group counts as locked, so no sparkle shows.
    const bool isCanvasOn = MainCanvasGroup && MainCanvasGroup->interactable;
    // The limit itself still sparkles; the first room count above it ends the hints. While one of
    // these conditions fails, the countdown stands still.
    if (InGameDataManager::Required().RoomCount > kRecomendRoomCountMax || !isCanvasOn || !RecomendButton) {
        return;
    }
    RecomendParticleTimeCount -= engine::Time::unscaledDeltaTime();
    if (RecomendParticleTimeCount <= 0.0f) {
        RecomendParticle_PosSet(RecomendButton.get());
        // The count is set anew instead of being added to, so a long frame gives one particle and
        // not a burst to catch up.
        RecomendParticleTimeCount = kRecomendParticleInterval;
    }
}

}  // namespace game
