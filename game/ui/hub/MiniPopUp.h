// The small modal message of the hub: one line per text, each with an optional icon, shown over
// everything until the player taps it away. A message that arrives while one shows is dropped; taps in
// the pop-up's first half second of showing time are ignored, counted once over the pop-up's life.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class MiniPopUp : public engine::Behaviour {
public:
    // Showing time, in unscaled seconds, during which close taps are ignored (the line itself included).
    static constexpr float kEarlyTapSeconds = 0.5f;

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    // Entry i of each list is line i.
    std::vector<engine::Ref<engine::GameObject>> PopFrame;
    std::vector<engine::Ref<engine::Image>> IconImage;
    std::vector<engine::Ref<engine::Text>> PopText;

    bool isOpen = false;
    bool isPause = false;
    bool isCloseResume = true;
    float TimeElapsed = 0.0f;
    SELKA_FIELDS(isOpen, isPause, isCloseResume, TimeElapsed)

    // An empty sprite is no icon; an empty text leaves its line hidden.
    void PopUpOpen(std::string SetText, std::string SetSprite, bool SetIsPause, bool SetIsCloseResume);
    // Texts beyond the lines the pop-up has are left out, and lines beyond the sprites get no icon,
    // each with a log line.
    void PopUpOpen_List(std::vector<std::string> SetText, std::vector<std::string> SetSprite, bool SetIsPause,
                        bool SetIsCloseResume);
    void PopUpClose();
    // The end of the close animation.
    void ObjectDisable();

    // The lines every list of the template can fill.
    size_t lineCount() const;

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool BeginOpen(bool SetIsPause, bool SetIsCloseResume);
    void ShowLine(size_t line, const std::string& text, const std::string& sprite);
    void HideLines();
};

}  // namespace game
