// The score of a finished boss rush or other extra content, shown at its end or, while it is still
// pending, at the title. Closing it pays the reward within the currency caps and ends the content for
// good, both in one commit; closed in the run scene it also takes the player back to the title.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class BossRushScoreResultWindow : public engine::Behaviour {
public:
    // The extra-content id of no content.
    static constexpr int kNoContent = 99;

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::Text> TokenCountText;

    float BonusPer = 1.0f;
    bool isOpen = false;
    SELKA_FIELDS(BonusPer, isOpen)

    // The ranked boss rush: extra contents 0 to 2.
    static bool isRankingActive();
    int GetBossRushTokenCount() const;

    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;

private:
    void PayOut();
};

}  // namespace game
