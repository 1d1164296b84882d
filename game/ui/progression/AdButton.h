// The button that offers a rewarded advert for unstable cores. It shows what the advert gives and, when
// pushed, tells the advert manager which window asked.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shell/AdMobManager.h"

namespace game {

class AdButton : public engine::Behaviour {
public:
    AdMobManager::AdRewardType AdType = AdMobManager::AdRewardType::None;
    SELKA_FIELDS(AdType)

    engine::Ref<engine::Text> CountText;

    void ButtonPush();

protected:
    void OnEnable() override;
};

}  // namespace game
