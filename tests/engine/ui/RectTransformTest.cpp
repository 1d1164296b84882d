/*
 * Checks how a rectangle's size and place follow from its anchors, pivot and parent, and how
 * screen points are turned into its local space. Sizes and corners read from the rectangle are
 * current at once after a parent is resized. Positions read through the plain transform are
 * checked after a runtime step, which brings them up to date.
 */
#include "UiTestScene.h"

namespace engine {
namespace {

class RectTransformTest : public UiTestScene {};

TEST_F(RectTransformTest, AnchorsStretchWithTheParentAndThePivotPlacesTheRectangle) {
    GameObject* panel = Place("Panel", canvas->gameObject(), {100, 100}, {400, 200});
    RectTransform& bar = RectTransform::Of(*GameObject::Create("Bar", panel));
    // With anchors apart the size delta is added to the stretch between them: width 400 - 20 =
    // 380. Vertically they coincide, so the height is the delta itself, 30.
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // stretched along the top edge
    bar.SetPivot({0.5f, 1.0f});
    bar.SetSizeDelta({-20.0f, 30.0f});
    bar.SetAnchoredPosition({0.0f, -5.0f});
    EXPECT_EQ(bar.size(), Vector2(380, 30));
    // Corner 0 is the lower left and corner 2 the upper right. The panel's top is at 300, so the
    // bar's top pivot sits at 295 and its lower edge at 265.
    std::array<Vector3, 4> corners = bar.WorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(110, 265));
    EXPECT_EQ(Vector2(corners[2]), Vector2(490, 295));

    RectTransform::Of(*panel).SetSizeDelta({600, 200});
    EXPECT_EQ(bar.size(), Vector2(580, 30)) << "a stretched child follows its parent's size";
}

TEST_F(RectTransformTest, EachFrameBringsTheTransformsInStepWithAResizedParent) {
    GameObject* panel = Place("Panel", canvas->gameObject(), {100, 100}, {400, 200});
    GameObject* badge = GameObject::Create("Badge", GameObject::Create("Row", panel));
    RectTransform& row = RectTransform::Of(*badge->parent());
    row.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});  // fills the panel
    row.SetSizeDelta({0, 0});
    RectTransform& corner = RectTransform::Of(*badge);
    corner.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});  // pivot on the row's upper-right corner
    corner.SetSizeDelta({10, 10});
    runtime.Step();
    // The panel spans (100, 100) to (500, 300), and the badge's pivot is on its upper-right
    // corner. Growing it to 600 by 300 moves that corner to (700, 400).
    EXPECT_EQ(Vector2(badge->transform().position()), Vector2(500, 300));

    RectTransform::Of(*panel).SetSizeDelta({600, 300});
    runtime.Step();
    EXPECT_EQ(Vector2(badge->transform().position()), Vector2(700, 400))
        << "read through the Transform, without asking the rectangle";
}

TEST_F(RectTransformTest, ScreenPointToLocalPointOnScreenAndWorldCanvases) {
    RectTransform& root =
        RectTransform::Of(*Place("TapEffectRoot", canvas->gameObject(), {200, 300}, {400, 400}));
    root.SetPivot({0.5f, 0.5f});
    root.SetAnchoredPosition({400, 500});  // the pivot, now the centre, at (400, 500)
    EXPECT_EQ(root.ScreenPointToLocalPoint({450, 550}), std::optional<Vector2>(Vector2(50, 50)))
        << "local points are measured from the pivot";
    // Local points are in the rectangle's own units, so doubling its scale halves the offset from
    // 50 to 25.
    root.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(root.ScreenPointToLocalPoint({450, 550}), std::optional<Vector2>(Vector2(25, 25)));

    Canvas* world = MakeCanvas("WorldCanvas", 0);
    world->renderMode = RenderMode::WorldSpace;
    RectTransform& worldRect = world->rectTransform();
    worldRect.SetSizeDelta({4, 2});
    EXPECT_FALSE(worldRect.ScreenPointToLocalPoint({10, 10}).has_value()) << "no camera mapping yet";
    // The mapping turns (100, 50) into (1, 0.5). The canvas is 4 wide around its pivot, reaching x
    // = 2, so 1.5 is inside and 2.5 outside.
    world->screenToWorld = [](Vector2 screen) { return screen * 0.01f; };
    EXPECT_EQ(worldRect.ScreenPointToLocalPoint({100, 50}), std::optional<Vector2>(Vector2(1.0f, 0.5f)));
    EXPECT_TRUE(worldRect.ContainsScreenPoint({150, 50}));
    EXPECT_FALSE(worldRect.ContainsScreenPoint({250, 50}));
}

}  // namespace
}  // namespace engine
