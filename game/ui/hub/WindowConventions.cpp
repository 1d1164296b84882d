/*
 * Runs the shared open and close sequences and builds the animator they play on. Both sequences
 * test and flip the window's own flag through the reference in WindowParts, so passing that struct
 * by value still updates the window. The canvas group, animator and sound pool are optional, and a
 * missing one skips just its own step.
 */
#include "game/ui/hub/WindowConventions.h"

#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/BackButtonTarget.h"

namespace game {
namespace {

constexpr int kCloseSoundPreset = 1;
constexpr float kWindowAnimationSeconds = 0.25f;

std::shared_ptr<const engine::AnimatorController> OpenCloseController(
    const std::string& endMethod, std::vector<engine::AnimatorState> extraStates) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = std::move(extraStates);
    // The window's own states come first, then the shared pair. Only the close state carries an
    // event, so `endMethod` is not called by opening.
    controller->states.push_back({std::string(kWindowOpenState), kWindowAnimationSeconds, false, 60.0f, {}});
    controller->states.push_back(
        {std::string(kWindowCloseState), kWindowAnimationSeconds, false, 60.0f, {{1.0f, endMethod, {}}}});
    controller->defaultState = std::string(kWindowOpenState);
    return controller;
}

void PlayAnimation(engine::Animator* animator, std::string_view state) {
    if (animator) {
        animator->Play(state, 0.0f);
    }
}

}  // namespace

bool OpenWindowSteps(WindowParts window, std::string_view openState) {
    if (window.isOpen) {
        return false;
    }
    window.isOpen = true;
    SetWindowInteractive(window.canvasgroup, true);
    PlayAnimation(window.Anim, openState);
    return true;
}

bool CloseWindowSteps(WindowParts window, std::string_view closeState) {
    if (!window.isOpen) {
        return false;
    }
    window.isOpen = false;
    // Input is cut before the animation starts, so the window cannot be pressed while it animates
    // out.
    SetWindowInteractive(window.canvasgroup, false);
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kCloseSoundPreset);
    }
    PlayAnimation(window.Anim, closeState);
    return true;
}

void SetWindowInteractive(engine::CanvasGroup* group, bool interactive) {
    if (group) {
        group->interactable = interactive;
        group->blocksRaycasts = interactive;
    }
}

void StopPlay() {
    MainManager::Required().isPlayerControllEnabled = false;
    engine::Time::SetTimeScale(0.0f);
}

// Stops are not counted: one call resumes play however many StopPlay calls came before. The clock
// returns to 1, not to whatever scale was set earlier.
void ResumePlay() {
    MainManager::Required().isPlayerControllEnabled = true;
    engine::Time::SetTimeScale(1.0f);
}

engine::Animator* AddWindowAnimator(engine::GameObject& root, const std::string& endMethod,
                                    std::vector<engine::AnimatorState> extraStates) {
    auto* animator = root.AddComponent<engine::Animator>();
    // StopPlay sets the time scale to 0; in scaled time the close animation would freeze and its
    // end event would never arrive.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(OpenCloseController(endMethod, std::move(extraStates)));
    return animator;
}

void AddBackTarget(engine::GameObject& root, std::string message) {
    auto* target = root.AddComponent<BackButtonTarget>();
    target->SendTarget = &root;
    target->SetMessage = std::move(message);
}

}  // namespace game
