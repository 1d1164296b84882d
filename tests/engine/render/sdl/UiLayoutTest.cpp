#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/sdl/UiLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// The fixture's canvas is 1000 x 1000 units; a 500 x 2000 screen halves x and doubles y.
constexpr Vector2 kScreen{500.0f, 2000.0f};

class UiLayoutTest : public UiTestScene {};

void ExpectCorners(const std::optional<ScreenQuad>& quad, std::array<Vector2, 4> expected) {
    ASSERT_TRUE(quad.has_value());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(quad->corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(quad->corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

TEST_F(UiLayoutTest, ScreenCanvasStretchesOverTheScreenWithYDown) {
    ExpectCorners(ScreenQuadOf(canvas->rectTransform(), kScreen),
                  {{{0, 2000}, {0, 0}, {500, 0}, {500, 2000}}});

    GameObject* panel = Place("Panel", canvas->gameObject(), {100, 100}, {400, 200});
    RectTransform& bar = RectTransform::Of(*GameObject::Create("Bar", panel));
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // along the panel's top edge, 20 units in from each side
    bar.SetPivot({0.5f, 1.0f});
    bar.SetSizeDelta({-40.0f, 30.0f});
    // In canvas units the bar spans x 120..480, y 270..300.
    ExpectCorners(ScreenQuadOf(bar, kScreen), {{{60, 1460}, {60, 1400}, {240, 1400}, {240, 1460}}});
}

TEST_F(UiLayoutTest, TurnedAndScaledWidgetsKeepTheirOwnCornerOrder) {
    RectTransform& mark = RectTransform::Of(*GameObject::Create("Mark", &canvas->gameObject()));
    mark.SetSizeDelta({100.0f, 50.0f});  // centred at (500, 500) by the default anchors and pivot
    mark.transform().SetLocalRotation(90.0f);
    mark.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Turned a quarter counter-clockwise: its lower-left corner (-100, -50) goes to (+50, -100).
    ExpectCorners(ScreenQuadOf(mark, kScreen), {{{275, 1200}, {225, 1200}, {225, 800}, {275, 800}}});
}

TEST_F(UiLayoutTest, WorldCanvasIsSeenThroughTheMainCamera) {
    GameObject* label = GameObject::Create("Label");
    label->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    RectTransform& rect = RectTransform::Of(*label);
    rect.SetSizeDelta({2.0f, 1.0f});
    label->transform().SetPosition({1.0f, 0.5f, 0.0f});
    EXPECT_FALSE(ScreenQuadOf(rect, kScreen).has_value()) << "no camera sees it yet";

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(std::string(Camera::kMainCameraTag));
    eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<Camera>()->orthographicSize = 5.0f;  // 10 units high, 5.625 wide on 1080 x 1920
    // x 0..2 of 5.625 units from -2.8125, y 0..1 of 10 from -5.
    float left = 2.8125f / 5.625f * 500.0f;
    float right = 4.8125f / 5.625f * 500.0f;
    ExpectCorners(ScreenQuadOf(rect, kScreen), {{{left, 1000}, {left, 800}, {right, 800}, {right, 1000}}});
}

TEST_F(UiLayoutTest, NothingWithoutACanvas) {
    RectTransform& loose = RectTransform::Of(*GameObject::Create("Loose"));
    EXPECT_FALSE(ScreenQuadOf(loose, kScreen).has_value());
}

}  // namespace
}  // namespace engine
