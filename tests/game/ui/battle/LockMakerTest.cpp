// Lock-on markers taken from the encounter window's pool while play is paused: markers shown together
// light up 0.2 s apart, shrink to their resting size and sit over their target as the main camera
// shows it.
#include "game/ui/battle/LockMaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/run/map/EncountWindow.h"
#include "tests/game/flow/SilentSoundClip.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Steps a paused game at a fixed 0.01 s and watches pooled markers change colour, size and place.
// The fixture sets up a tagged main camera and opens the encounter window, whose pool hands out
// the markers. Each marker shown raises the shared LockMaker::ActiveCount, and its delay before
// lighting follows its place in that count, so the order of the Marker calls fixes the timing.
constexpr double kFrame = 1.0 / 100.0;

class LockMakerTest : public HubFixture {
protected:
    LockMakerTest() {
        RemoveBootLoader();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(std::string(engine::Camera::kMainCameraTag));
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        window = hub().encountwindow_p();
        window->gameObject().SetActive(true);  // stops play, as around every fight
    }
    LockMaker& Marker() {
        UI_Pool& pool = *window->uiPool;
        engine::GameObject* taken = pool.GetGameObject(pool.PrePoolObj[0], {0, 0}, 45.0f);
        return *taken->GetComponent<LockMaker>();
    }
    void Seconds(double seconds) {
        // The half added before the cut to int rounds to the nearest frame, so 0.19 / 0.01 gives
        // 19 steps even if the division falls just below.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step(kFrame);
        }
    }
    static bool Lit(const LockMaker& marker) { return marker.image->color == engine::Color{1, 0, 0, 1}; }
    static engine::Vector2 Place(const LockMaker& marker) {
        marker.Rect->SyncTransform();
        const engine::Vector3 at = marker.transform().position();
        return {at.x, at.y};
    }

    EncountWindow* window = nullptr;
};

TEST_F(LockMakerTest, MarkersShownTogetherLightUpAtPoint2Point4AndPoint6SecondsWhilePaused) {
    // Ten seconds' worth at 48000 samples a second, so all three light-up sounds are still held by
    // their voices when counted at 0.61 s.
    GiveSilentSound(0, 48000 * 10);
    std::vector<LockMaker*> markers = {&Marker(), &Marker(), &Marker()};
    EXPECT_EQ(LockMaker::ActiveCount, 3);
    for (LockMaker* marker : markers) {
        EXPECT_EQ(marker->image->color, (engine::Color{1, 1, 1, 0}));
        EXPECT_EQ(marker->Rect->sizeDelta(), (engine::Vector2{128, 128}));
    }
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE("marker " + std::to_string(step));
        // The checks fall at 0.19 and 0.21 s, then 0.39 and 0.41, then 0.59 and 0.61: 0.18 + 0.02
        // moves on by exactly one 0.2 s gap.
        Seconds(step == 1 ? 0.19 : 0.18);  // to 0.01 s before its line
        EXPECT_FALSE(Lit(*markers[static_cast<size_t>(step - 1)]));
        Seconds(0.02);
        EXPECT_TRUE(Lit(*markers[static_cast<size_t>(step - 1)]));
        EXPECT_TRUE(markers[static_cast<size_t>(step - 1)]->onActive);
    }
    int lightUpSounds = 0;
    SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
        const bool lightUp = voice.clip() != nullptr && voice.clip()->name() == "SE_0";
        lightUpSounds += voice.gameObject().activeSelf() && lightUp ? 1 : 0;
    });
    EXPECT_EQ(lightUpSounds, 3);

    // 64 x sqrt(2) of shrinking at 500 a second: 0.18 s after the last one lit.
    Seconds(0.19);
    // The last marker lit at 0.6 s and needs about 0.181 s, so it is done by 0.781; the clock here
    // is at 0.80.
    for (LockMaker* marker : markers) {
        EXPECT_EQ(marker->Rect->sizeDelta(), (engine::Vector2{64, 64}));
        EXPECT_FLOAT_EQ(marker->transform().localScale().x, 1.0f);
    }
}

TEST_F(LockMakerTest, TheCountOfShownMarkersStartsAgainOnceThePoolTakesThemBack) {
    Marker();
    Marker();
    window->uiPool->AllPooling();
    EXPECT_EQ(LockMaker::ActiveCount, 0);
    // The next marker counts as the first again; with the two earlier ones still counted it would
    // wait 0.6 s.
    EXPECT_FLOAT_EQ(Marker().TimeDelay, 0.2f);
}

TEST_F(LockMakerTest, ALitMarkerSitsOverItsTargetAsTheCameraShowsItAndStaysWhenItIsGone) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({1.0f, 2.0f, 0.0f});
    LockMaker& marker = Marker();
    marker.LockTarget = target;
    Seconds(0.25);
    // The camera shows 10 units up and 5.625 across on a 1080 x 1920 screen, centred on the origin.
    EXPECT_NEAR(Place(marker).x, 732.0f, 0.01f);
    // 1920 / 10 gives 192 pixels a unit, so (1, 2) lands at 540 + 192 = 732 and 960 + 384 = 1344.
    EXPECT_NEAR(Place(marker).y, 1344.0f, 0.01f);

    target->transform().SetPosition({-1.0f, 0.0f, 0.0f});
    Seconds(0.01);
    EXPECT_NEAR(Place(marker).x, 348.0f, 0.01f);
    EXPECT_NEAR(Place(marker).y, 960.0f, 0.01f);

    engine::Destroy(target);
    Seconds(0.05);
    // With the target gone the marker holds the last place it was given: five more frames leave it
    // unmoved.
    EXPECT_NEAR(Place(marker).x, 348.0f, 0.01f);
    EXPECT_NEAR(Place(marker).y, 960.0f, 0.01f);
}

}  // namespace
}  // namespace game
