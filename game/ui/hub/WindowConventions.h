// The steps every window takes as it opens and closes, kept in one place so that the guard, the
// interactivity and the animation always go together: a second open or close changes nothing, and a
// closing window takes no input from the moment it starts to animate out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

struct WindowParts {
    bool& isOpen;
    engine::CanvasGroup* canvasgroup;
    engine::Animator* Anim;
};

// The state names most windows animate with.
inline constexpr std::string_view kWindowOpenState = "WindowOpen";
inline constexpr std::string_view kWindowCloseState = "WindowClose";

// Marks the window open, lets it take input and plays its open state; false, with nothing changed,
// when it was open already.
bool OpenWindowSteps(WindowParts window, std::string_view openState = kWindowOpenState);

// Marks the window closed, stops its input, plays the close sound and its close state; false, with
// nothing changed, when it was closed already.
bool CloseWindowSteps(WindowParts window, std::string_view closeState = kWindowCloseState);

void SetWindowInteractive(engine::CanvasGroup* group, bool interactive);

// Windows that stop play switch the player's control and the game clock off together, and back on.
void StopPlay();
void ResumePlay();

// Parts of the window templates built in code.
// An animator in unscaled time that opens, then closes with an end event calling `endMethod` on the
// window's root, so that a window shown while the game is paused still animates out. `extraStates`
// are states of the window's own beside those two.
engine::Animator* AddWindowAnimator(engine::GameObject& root, const std::string& endMethod,
                                    std::vector<engine::AnimatorState> extraStates = {});
// The back key sends `message` to the window's root.
void AddBackTarget(engine::GameObject& root, std::string message);

template <class T>
T* AddChildWith(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent)->AddComponent<T>();
}

}  // namespace game
