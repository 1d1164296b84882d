// The game's facade over interstitial adverts between rooms. No advert platform exists in this build,
// so showing one does nothing; the interval between them is still kept, as the map asks for it.
#pragma once

#include "engine/core/Fields.h"
#include "game/shell/SingletonMono.h"

namespace game {

class GameAdManager : public SingletonMono<GameAdManager> {
public:
    static constexpr const char* kSingletonName = "GameAdManager";

    // Seconds of unscaled time that must pass between two interstitials ("inst_interval").
    float InterstitialInterval = 180.0f;
    SELKA_FIELDS(InterstitialInterval)

    // True, restarting the interval, when more than the interval has passed since the last true answer
    // (or since the facade started).
    bool CheckInterstitialTime();
    void ShowInterstitial();

protected:
    void Awake() override;

private:
    float lastInterstitialTime = 0.0f;
};

}  // namespace game
