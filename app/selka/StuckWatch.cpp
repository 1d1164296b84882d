// A frame with control off or a window open ends the stretch: the game is then waiting on purpose
// (a scene change, an event, a window waiting for its button), not stuck.
#include "app/selka/StuckWatch.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/ui/hub/WindowPresence.h"

namespace selka {
namespace {

// Life and shield come from the run's record and stay 0 without one. No heroine gives nullopt,
// which differs from every heroine state, so her coming or going starts a new stretch.
std::optional<HeroineState> ReadHeroine() {
    const game::PlayerBase* heroine = game::PlayerBase::Instance.get();
    if (heroine == nullptr) {
        return std::nullopt;
    }
    HeroineState state;
    const engine::Vector3 position = heroine->transform().position();
    state.x = position.x;
    state.y = position.y;
    state.isFlipped = !heroine->Ren.empty() && heroine->Ren[0] && heroine->Ren[0]->flipX;
    if (const game::InGameDataManager* run = game::InGameDataManager::Instance.get()) {
        state.life = run->Life;
        state.shield = run->ShieldCount;
    }
    return state;
}

}  // namespace

StuckWatch::StuckWatch(int limitFrames) : limitFrames(limitFrames) {
    windowListener = game::WindowPresence::Changed.AddListener([this](const std::string&, bool shown) {
        openWindows += shown ? 1 : -1;
        // A window that opens and closes between two frames leaves openWindows as it was but adds
        // 2 here, so the two frames still compare as different.
        ++windowChanges;
    });
}

StuckWatch::~StuckWatch() {
    game::WindowPresence::Changed.RemoveListener(windowListener);
}

void StuckWatch::AfterFrame(int frame) {
    Observe(frame, ReadFrame());
}

bool StuckWatch::Observe(int frame, const WatchedFrame& state) {
    // The verdict is final: later changes neither clear it nor move the frame it names.
    if (IsStuck()) {
        return true;
    }
    if (!state.isControlOn || state.openWindows > 0) {
        unchanged.reset();
        unchangedFrames = 0;
        return false;
    }
    // The comparison is exact, so the smallest move restarts the count. The differing frame is the
    // first of its own stretch: with limitFrames 3, equal frames 10, 11 and 12 count 1, 2, 3 and
    // stuckFrame becomes 12.
    if (unchanged != state) {
        unchanged = state;
        unchangedFrames = 0;
    }
    if (++unchangedFrames >= limitFrames) {
        stuckFrame = frame;
    }
    return IsStuck();
}

std::string StuckWatch::Summary() const {
    return "stuck at frame " + std::to_string(stuckFrame.value_or(0)) + ": for " +
           std::to_string(limitFrames) +
           " frames player control was on, no window was open, and neither the scene (" +
           (unchanged ? unchanged->scene : std::string()) + "), the windows nor the heroine changed";
}

WatchedFrame StuckWatch::ReadFrame() const {
    const game::MainManager* manager = game::MainManager::Instance.get();
    WatchedFrame state;
    // Without the manager control reads as off, so such frames end the stretch.
    state.isControlOn = manager != nullptr && manager->isPlayerControllEnabled;
    state.openWindows = openWindows;
    state.scene = engine::Runtime::Current().scenes().activeSceneName();
    state.windowChanges = windowChanges;
    state.heroine = ReadHeroine();
    return state;
}

}  // namespace selka
