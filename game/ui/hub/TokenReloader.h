// The counter panel of run windows: the run currency, the two element crystal counts, the life bar and
// the shield count, refreshed every frame. It reads the heroine's maxima, so it belongs on windows that
// exist only while she does.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class TokenReloader : public engine::Behaviour {
public:
    // Run currency, then the crystals of the two elements.
    std::vector<engine::Ref<engine::Text>> TokenText;
    engine::Ref<engine::Slider> LifeSlider;
    engine::Ref<engine::Text> MaxLifeCount_Text;
    engine::Ref<engine::Text> LifeCount_Text;
    engine::Ref<engine::Text> ShieldCount_Text;  // panels without a shield count leave it empty

    void TokenReload();

protected:
    void Update() override { TokenReload(); }

private:
    void ReloadTokens();
    void ReloadLifeAndShield();
};

}  // namespace game
