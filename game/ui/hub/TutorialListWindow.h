// Every tutorial page already seen, offered for reading again. The list is built once, as the window
// first comes to life, so pages seen while it exists only appear the next time the hub builds it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class TutorialListWindow : public engine::Behaviour {
public:
    // The prologue's own pages: never listed, and forgotten as the list is built, so that the game
    // shows them again when it asks for them.
    static constexpr int kFirstUnlistedTutorial = 5;
    static constexpr int kLastUnlistedTutorial = 9;
    static constexpr int kPushSoundPreset = 0;

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    std::shared_ptr<const engine::Template> TutorialListButton_Obj;
    engine::Ref<engine::GameObject> ScrollContent;
    bool isOpen = false;
    SELKA_FIELDS(TutorialListButton_Obj, isOpen)

    void ListButton_Push(int SetID);
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ForgetUnlistedTutorials();
    void BuildList();
    void AddButton(int tutorialID);
};

}  // namespace game
