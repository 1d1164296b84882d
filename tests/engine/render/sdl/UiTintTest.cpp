/*
 * Checks the colour an image is drawn with under nested canvas groups: DrawnColor is read again
 * after each change to the two groups above the icon.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl/UiTint.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class UiTintTest : public UiTestScene {};

TEST_F(UiTintTest, AlphaIsTheColoursTimesEveryEnabledGroupAbove) {
    // The icon sits in the panel and the panel in the window, so a group on either one is above
    // it.
    GameObject* window = Place("Window", canvas->gameObject(), {0, 0}, {500, 500});
    GameObject* panel = Place("Panel", *window, {0, 0}, {100, 100});
    auto* image = Place("Icon", *panel, {0, 0}, {10, 10})->AddComponent<Image>();
    image->color = {1.0f, 0.5f, 0.25f, 0.8f};
    EXPECT_EQ(DrawnColor(*image), Color(1.0f, 0.5f, 0.25f, 0.8f)) << "no group: the colour as it is";

    window->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = panel->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.25f);
    // 0.8 x 0.5 x 0.25 is 0.1: the outer and inner groups multiply, and neither replaces the
    // other.
    EXPECT_FLOAT_EQ(DrawnColor(*image).a, 0.8f * 0.5f * 0.25f);
    EXPECT_EQ(DrawnColor(*image).WithAlpha(1.0f), Color(1.0f, 0.5f, 0.25f)) << "groups touch alpha only";

    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(DrawnColor(*image).a, 0.8f * 0.5f) << "a switched-off group narrows nothing";
    window->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The inner group is still off, so the zero comes from the window's group alone.
    EXPECT_EQ(DrawnColor(*image).a, 0.0f);
}

}  // namespace
}  // namespace engine
