// The button's motion is all speed-limited straight-line steps on unscaled time, so the pop-in, the
// enlargement around its room and the break look the same whatever the time scale around rooms is.
// The break's flag is held by the break routine itself: however the routine ends, the map's return,
// which polls the flag, is never left waiting on a button that is gone.
#include "game/run/map/MapFloorButton.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

constexpr float kPieceReach = 200.0f;  // a piece flies to a point up to this far on each axis
constexpr float kPieceSpeedMin = 50.0f;
constexpr float kPieceSpeedMax = 100.0f;
constexpr engine::Vector2 kRingErasedSize{1000.0f, 1000.0f};
constexpr float kRingGrowSpeed = 1000.0f;  // units per second
constexpr float kFadeSpeed = 1.0f;         // alpha per second

constexpr float kBreakStartWait = 1.2f;
constexpr int kSlowBlinks = 5;
constexpr float kSlowBlinkHalf = 0.05f;
constexpr int kFastBlinks = 10;
constexpr float kFastBlinkHalf = 0.025f;
constexpr float kBreakEndWait = 0.5f;
constexpr int kCrackSound = 6;
constexpr float kCrackPitch = 1.4f;
constexpr int kShatterSound = 7;
constexpr float kShatterPitch = 1.3f;
constexpr int kBossUnlockSound = 13;
constexpr float kBossUnlockPitch = 1.3f;
constexpr int kBossUnlockText = 251;
constexpr int kShatterParticles = 5;

engine::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

// Without a sound pool the call does nothing, so the break plays on silently.
void PlaySound(int id, float pitch) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(id, 0.0f, pitch);
    }
}

// Cleared on every way out of the routine that set it, its end or its owner's destruction alike.
class BreakAnimHold {
public:
    BreakAnimHold() { MapFloorButton::BreakAnim = true; }
    ~BreakAnimHold() { MapFloorButton::BreakAnim = false; }
    // A copy would clear the flag in its own destructor while the routine still runs, so copying
    // is ruled out.
    BreakAnimHold(const BreakAnimHold&) = delete;
    BreakAnimHold& operator=(const BreakAnimHold&) = delete;
};

// Only an elite room has a line from the centre, at its corner position - 1.
std::optional<int> LinkLineIndex(const RoomStatus& room) {
    if (room[RoomStatus::kRoomType] != MapWindow::kEliteRoom) {
        return std::nullopt;
    }
    return room[RoomStatus::kPosition] - 1;
}

void HideLinkLine(MapWindow& map, int index) {
    // The negative case is tested before the cast to size_t, where -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(map.LinkLine.size())) {
        engine::Log::Warning("MapFloorButton: no link line " + std::to_string(index));
        return;
    }
    if (engine::GameObject* line = map.LinkLine[static_cast<size_t>(index)].get()) {
        line->SetActive(false);
    }
}

// The count of beaten elites is only read here, so it must already be up to date when the break
// reaches this test.
bool UnlocksBoss(const RoomStatus& room) {
    return room[RoomStatus::kRoomType] == MapWindow::kEliteRoom &&
           InGameDataManager::Required().DestroyEliteCount >= MainManager::BossUnlockEliteCount;
}

void AnnounceBossUnlock() {
    PlaySound(kBossUnlockSound, kBossUnlockPitch);
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->CutInTextOpen(
            ExcelSheetManager::Required().LanguageTextSearch(kBossUnlockText, false), true, false);
    }
}

// The map's particle goes where the button shows: the scrolled map rectangle plus the button's place
// on it.
void EmitBreakParticles(const MapFloorButton& button, int count) {
    const MapWindow* map = button.mapwindow.get();
    engine::ParticleSystem* particle = map ? map->BreakParticle.get() : nullptr;
    if (!particle || !button.MainRect) {
        return;
    }
    engine::Vector2 place = button.MainRect->anchoredPosition();
    if (map->Link_Button_Root_Rect) {
        // Both offsets are needed because the map scrolls under its buttons. With the button at
        // (300, -120) and the map scrolled to (-300, 120), the sum is (0, 0), the centre.
        place = place + map->Link_Button_Root_Rect->anchoredPosition();
    }
    engine::RectTransform::Of(particle->gameObject()).SetAnchoredPosition(place);
    particle->Emit(count);
}

void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
    }
}

// The three lists run in parallel: ButtonBreak appends one entry to each per child, so one index
// serves them all. A piece moves at 50 to 100 units per second and the button is gone 0.5 s after
// the shatter, so it covers about 50 units at most, however far its target lies.
void FlyPieces(MapFloorButton& button, float dt) {
    for (size_t piece = 0; piece < button.RectList.size(); ++piece) {
        if (engine::RectTransform* rect = button.RectList[piece].get()) {
            const engine::Vector2 target = button.BreakPosList[piece];
            const float step = button.BreakSpeedList[piece] * dt;
            rect->SetAnchoredPosition(engine::MoveTowards(rect->anchoredPosition(), target, step));
        }
    }
}

// The ring widens while the whole button fades.
void EraseStep(MapFloorButton& button, float dt) {
    // Ring and fade are independent, and a button lacking one of the parts still plays the other.
    // In the 0.5 s before destruction the alpha falls from 1 to about 0.5.
    if (engine::RectTransform* ring = button.CircleRect.get()) {
        ring->SetSizeDelta(engine::MoveTowards(ring->sizeDelta(), kRingErasedSize, kRingGrowSpeed * dt));
    }
    if (engine::CanvasGroup* group = button.MainCanvasGroup.get()) {
        group->SetAlpha(engine::Mathf::MoveTowards(group->alpha(), 0.0f, kFadeSpeed * dt));
    }
}

}  // namespace

void MapFloorButton::Awake() {
    // Starting at scale zero makes the pop-in: Update then grows the button towards 1. The step
    // limits the length of the scale vector, so the way from (0,0,0) to (1,1,1) is about 1.73 and
    // takes roughly 0.9 s at speed 2.
    if (MainRect) {
        MainRect->transform().SetLocalScale(Uniform(0.0f));
    }
}

engine::MessageResult MapFloorButton::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<MapFloorButton> table{{"ButtonPush", &MapFloorButton::ButtonPush}};
    return table.Dispatch(*this, method, argument);
}

void MapFloorButton::CostReload() {
    const RoomStatusMap& rooms = InGameDataManager::Required().RoomStatusList;
    auto found = rooms.find(ButtonID);
    // A room that is gone or free, or a button without a cost text, leaves the label as it is.
    if (found == rooms.end() || found->second[RoomStatus::kCostElement] == RoomStatus::kFree || !CostText) {
        return;
    }
    const RoomStatus& room = found->second;
    // The price comes from the same function that MapWindow::MapFloorButton_Push charges by, so
    // the label and the payment agree.
    CostText->SetText(
        std::to_string(MapWindow::GetCrystalCost(room[RoomStatus::kCostElement], room[RoomStatus::kCost])));
}

void MapFloorButton::ButtonPush() {
    if (!mapwindow || !MainRect) {
        engine::Log::Warning("MapFloorButton: a press without its map, button " + std::to_string(ButtonID));
        return;
    }
    // The faster speed only prepares the enlargement; the button keeps its size until the map sets
    // onSizeEffect in its zoom step. SetTargetButton tells that step which button to enlarge.
    SizeAnimSpeed = kPressedSizeAnimSpeed;
    mapwindow->SetTargetButton = this;
    mapwindow->MapFloorButton_Push(MainRect->anchoredPosition(), this);
}

void MapFloorButton::BreakSet() {
    if (MainRect) {
        // The button starts enlarged, as if the room had just been left. With onSizeEffect off,
        // Update shrinks it from 150 to 1, which at speed 200 takes about 1.3 s.
        MainRect->transform().SetLocalScale(Uniform(kEnlargedScale));
    }
    SizeAnimSpeed = kPressedSizeAnimSpeed;
}

void MapFloorButton::ButtonBreak(const RoomStatus& SetRoomStatus) {
    if (MainCanvasGroup) {
        // A breaking button stays on the map for over two seconds and must not be pressed in that
        // time.
        MainCanvasGroup->blocksRaycasts = false;
        MainCanvasGroup->interactable = false;
    }
    engine::Random& random = engine::Random::Global();
    // Every direct child becomes a piece. The lists are only appended to, so a second call would
    // enter each child twice.
    for (engine::GameObject* child : gameObject().children()) {
        RectList.emplace_back(&engine::RectTransform::Of(*child));
        const float x = random.Range(-kPieceReach, kPieceReach);
        const float y = random.Range(-kPieceReach, kPieceReach);
        BreakPosList.push_back({x, y});
        BreakSpeedList.push_back(random.Range(kPieceSpeedMin, kPieceSpeedMax));
    }
    StartCoroutine(ButtonBreakCoroutine(SetRoomStatus));
}

void MapFloorButton::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (MainRect) {
        engine::Transform& scaled = MainRect->transform();
        const float target = onSizeEffect ? kEnlargedScale : 1.0f;
        scaled.SetLocalScale(engine::MoveTowards(scaled.localScale(), Uniform(target), SizeAnimSpeed * dt));
    }
    if (isBreak) {
        FlyPieces(*this, dt);
    }
    if (isElase) {
        EraseStep(*this, dt);
    }
}

// The room is taken by value because the routine reads it again after its waits, when the caller's
// object may be gone.
engine::Routine MapFloorButton::ButtonBreakCoroutine(RoomStatus SetRoomStatus) {
    const BreakAnimHold hold;
    // As the last sibling the button is drawn over its neighbours while it breaks.
    transform().SetAsLastSibling();
    const std::optional<int> linkLine = LinkLineIndex(SetRoomStatus);
    co_await WaitRealTime(kBreakStartWait);
    for (int blink = 0; blink < kSlowBlinks; ++blink) {
        SetAlpha(MainCanvasGroup.get(), 0.0f);
        co_await WaitRealTime(kSlowBlinkHalf);
        SetAlpha(MainCanvasGroup.get(), 1.0f);
        co_await WaitRealTime(kSlowBlinkHalf);
    }
    PlaySound(kCrackSound, kCrackPitch);
    for (int blink = 0; blink < kFastBlinks; ++blink) {
        SetAlpha(MainCanvasGroup.get(), 0.0f);
        co_await WaitRealTime(kFastBlinkHalf);
        SetAlpha(MainCanvasGroup.get(), 1.0f);
        co_await WaitRealTime(kFastBlinkHalf);
        EmitBreakParticles(*this, 1);
    }
    // From here Update carries the motion: isBreak moves the pieces, isElase widens the ring and
    // fades the button. The fast blinks end at alpha 1, so the fade starts from full.
    isBreak = true;
    isElase = true;
    // The index is set only for an elite room, so other rooms break without the flash.
    if (linkLine && mapwindow) {
        ScreenEffectManager::BasicFlash();
        HideLinkLine(*mapwindow, *linkLine);
    }
    if (UnlocksBoss(SetRoomStatus)) {
        AnnounceBossUnlock();
    }
    if (mapwindow) {
        mapwindow->LockMakerSetUp();
    }
    PlaySound(kShatterSound, kShatterPitch);
    EmitBreakParticles(*this, kShatterParticles);
    co_await WaitRealTime(kBreakEndWait);
    // The button ends itself, so nothing may rely on it once the break is over.
    engine::Destroy(&gameObject());
}

engine::Routine MapFloorButton::WaitRealTime(float SetWaitTime) {
    co_await engine::WaitForSecondsRealtime(SetWaitTime);
}

}  // namespace game
