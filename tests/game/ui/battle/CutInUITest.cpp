// The cut-in banner: the hub empties its label, chooses its layer and leaves the text to show; the
// banner types it out once its animation reaches the start of the text, and hides itself at the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/battle/CutInUI.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

class CutInUITest : public HubFixture {
protected:
    CutInUITest() {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(std::string(engine::Camera::kMainCameraTag));
        camera = object->AddComponent<engine::Camera>();
    }
    CutInUI& cutin() { return *hub().cutinui_p(); }

    engine::Ref<engine::Camera> camera;
};

TEST_F(CutInUITest, TheHubEmptiesTheLabelSetsTheTextAndPicksTheLayer) {
    struct Case {
        bool isTop;
        const char* layer;
    };
    for (const Case& c : {Case{true, "FrontUI"}, Case{false, "UI"}}) {
        SCOPED_TRACE(c.layer);
        cutin().text->SetText("the last banner");
        hub().CutInTextOpen("Area cleared", c.isTop, false);
        EXPECT_TRUE(cutin().gameObject().activeSelf());
        EXPECT_EQ(cutin().text->text(), "");
        EXPECT_EQ(cutin().NextText, "Area cleared");
        auto* canvas = cutin().GetComponent<engine::Canvas>();
        EXPECT_EQ(canvas->sortingLayerName, c.layer);
        EXPECT_EQ(canvas->worldCamera.get(), camera.get());
        cutin().gameObject().SetActive(false);
    }
}

TEST_F(CutInUITest, OnlyAFlashingCutInFlashesTheScreen) {
    ScreenEffectManager& effects = ScreenEffectManager::Required();
    float before = effects.ElaseTimeCount;
    hub().CutInTextOpen("Quiet", false, false);
    EXPECT_FLOAT_EQ(effects.ElaseTimeCount, before);

    hub().CutInTextOpen("Loud", true, true);
    EXPECT_FLOAT_EQ(effects.ElaseTimeCount, 0.05f);
    EXPECT_FLOAT_EQ(effects.EffectColor.a, 0.7f);
    EXPECT_FLOAT_EQ(effects.EffectColor.r, 1.0f);
}

TEST_F(CutInUITest, TheBannerTypesItsTextOnceInPlaceAndHidesAtItsEnd) {
    hub().CutInTextOpen("Go", true, false);
    Frames(10);  // the banner's first 0.17 s: still sliding in
    EXPECT_EQ(cutin().text->text(), "");
    Frames(30);
    EXPECT_EQ(cutin().text->text(), "Go");
    Frames(120);  // past the banner's 2.5 s
    EXPECT_FALSE(cutin().gameObject().activeSelf());
}

}  // namespace
}  // namespace game
