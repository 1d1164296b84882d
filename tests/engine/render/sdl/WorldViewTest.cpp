/*
 * Checks the mapping from world units to the logical screen and from window mouse positions to
 * pointer positions, against values worked out by hand. A view is built from a centre, half a
 * height, a width-to-height ratio and a screen size, or taken from a live camera. The expected
 * points put the world's y axis upwards and the screen's downwards, while the pointer's y runs
 * upwards again.
 */
#include "engine/render/sdl/WorldView.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/sdl/WindowPointer.h"

namespace engine {
namespace {

// Compares with a small tolerance, because values such as 3.2 and 1.8 have no exact float form.
void ExpectPoint(SDL_FPoint actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}

// A portrait camera at (2, 3) showing 10 units of height: 192 logical pixels to a unit on both axes.
TEST(WorldViewTest, CameraViewFillsTheScreenWithYTurnedDown) {
    const WorldView view = WorldView::Make({2.0f, 3.0f}, 5.0f, 0.5625f, 1080, 1920);
    ExpectPoint(view.ToScreen({2.0f, 3.0f}), 540.0f, 960.0f);
    ExpectPoint(view.ToScreen({3.0f, 4.0f}), 732.0f, 768.0f);
    ExpectPoint(view.ToScreen({2.0f - 2.8125f, 3.0f + 5.0f}), 0.0f, 0.0f);
    ExpectPoint(view.ToScreen({2.0f + 2.8125f, 3.0f - 5.0f}), 1080.0f, 1920.0f);
    EXPECT_FLOAT_EQ(view.ToPixels(0.5f), 96.0f);
}

// A ratio of 1 gives 10 units each way, so x gets 1080 / 10 = 108 pixels per unit and y 1920 / 10
// = 192.
TEST(WorldViewTest, CameraOfAnotherShapeIsStretchedOverTheScreen) {
    const WorldView view = WorldView::Make({0.0f, 0.0f}, 5.0f, 1.0f, 1080, 1920);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit.x, 108.0f);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit.y, 192.0f);
    ExpectPoint(view.ToScreen({5.0f, -5.0f}), 1080.0f, 1920.0f);
}

TEST(WorldViewTest, ViewOfACameraFollowsItsPlaceAndSize) {
    Runtime runtime;
    GameObject* object = GameObject::Create("Main Camera");
    object->transform().SetPosition({1.0f, 2.0f, -10.0f});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 3.2f;
    const WorldView view = WorldView::Of(*camera, 1080, 1920);
    // The camera's place is the screen's centre, and its half width comes to 3.2 x 1080 / 1920 =
    // 1.8.
    ExpectPoint(view.ToScreen({1.0f, 2.0f}), 540.0f, 960.0f);
    ExpectPoint(view.ToScreen({1.0f + 1.8f, 2.0f - 3.2f}), 1080.0f, 1920.0f);
}

TEST(WorldViewTest, MouseOnTheLogicalScreenBecomesThePointerWithYUp) {
    struct Case {
        int x, y;
        Vector2 pointer;
    };
    // The pointer's y is 1920 - y, and both axes are then held to the screen: (-30, 2000) gives
    // (-30, -80), clamped to (0, 0).
    const Case cases[] = {
        {0, 0, {0.0f, 1920.0f}},       {1080, 1920, {1080.0f, 0.0f}}, {540, 960, {540.0f, 960.0f}},
        {200, 400, {200.0f, 1520.0f}}, {-30, 2000, {0.0f, 0.0f}},     {1200, -1, {1080.0f, 1920.0f}},
        {1079, 1919, {1079.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPointer(c.x, c.y, 1080, 1920), c.pointer) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace engine
