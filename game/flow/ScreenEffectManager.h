// The full-screen effects over the game's picture: the fade that covers scene changes, the loading mark
// shown with the first fade pattern, and the flash. All three advance in unscaled time, so they run
// while play is paused; the fade's cover value is what scene changes poll before they go on.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ScreenEffectManager : public engine::Behaviour, public engine::Singleton<ScreenEffectManager> {
public:
    static constexpr int kRandomPattern = 999;
    // The fade objects go off once an uncover has brought the value this low, not only at 0.
    static constexpr float kFadeObjectsOffValue = 0.05f;
    static constexpr float kLoadMarkDegreesPerSecond = 60.0f;
    // Entry 0: the soft white that windows flash for 3 seconds with factor 3 when something is gained.
    static constexpr std::array<engine::Color, 1> ColorList = {{{1.0f, 1.0f, 1.0f, 0.3f}}};
    static constexpr engine::Color kBasicFlashColor{1.0f, 1.0f, 1.0f, 0.6f};

    // One cover per fade pattern; pattern 0 carries the loading mark.
    std::vector<engine::Ref<engine::GameObject>> Fade_Obj;
    engine::Ref<engine::RectTransform> LoadMarkRect;
    engine::Ref<engine::Image> LoadMarkImage;
    engine::Ref<engine::Image> FlashImage;

    bool isFade = false;     // true covers, false uncovers
    float FadeParam = 0.0f;  // 1 fully covered
    float FadeSpeed = 1.0f;  // cover value per unscaled second
    bool isObjActive = false;
    int UsedActiveFadeID = 0;

    engine::Color EffectColor;
    engine::Color ElaseColor;     // EffectColor with alpha 0, toward which the flash fades
    float FadeTime = 0.0f;        // the flash's fade rate factor
    float ElaseTimeCount = 0.0f;  // the flash's remaining seconds

    SELKA_FIELDS(FadeSpeed)

    // Pattern kRandomPattern picks one at random. FadeParam reads 0 until the next frame's step, which
    // goes on from the shared cover value, unless isQuick covers at once.
    void FadeOn(float SetFadeSpeed, int SetFadePattern, bool isQuick = false);
    void FadeOff(float SetFadeSpeed);
    // Shown at once at SetColor, faded toward transparent by SetFadedTime x unscaled frame time and
    // switched off after SetActiveTime seconds; a new flash replaces a running one.
    void Flash(engine::Color SetColor, float SetActiveTime, float SetFadedTime);
    // The standard white flash on the registered instance; nothing without one.
    static void BasicFlash();
    // The effect layer as the game keeps it: two fade patterns (off), the loading mark with a
    // transparent image and the flash (off), on a canvas of its own.
    static ScreenEffectManager& CreateLayer();

protected:
    void Awake() override;
    void Update() override;

private:
    void FadeUpdate(float deltaTime);
    void LoadMark_Update(float deltaTime);
    void FlashUpdate(float deltaTime);
    void SetFadeObjectsActive(bool active);
    void SetSharedCover(double value);
    void ShowCover() const;

    // The cover value and the flash's time left are summed in double, as the clocks are, so that they
    // reach their lines on the frame the rate gives (0.95 on the 57th frame at speed 1, a 1-second flash
    // off on the 60th) instead of a frame late through float rounding. FadeParam and ElaseTimeCount
    // mirror them.
    double cover = 0.0;
    double flashTimeLeft = 0.0;
};

}  // namespace game
