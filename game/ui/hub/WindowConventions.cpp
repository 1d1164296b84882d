#include "game/ui/hub/WindowConventions.h"

#include "engine/core/Time.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundPool.h"

namespace game {
namespace {

constexpr int kCloseSoundPreset = 1;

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

void ResumePlay() {
    MainManager::Required().isPlayerControllEnabled = true;
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
