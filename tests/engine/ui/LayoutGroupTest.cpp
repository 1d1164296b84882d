/*
 * Checks where layout groups put their children, by comparing lower-left corners in canvas units
 * with hand-worked positions. Layout runs from the top down while y grows upwards, so each
 * expected y is the panel's top less padding, cells and spacing. The grid is arranged by a runtime
 * step, the vertical list by a direct call, and the column count is asked for without arranging
 * anything.
 */
#include <array>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

class LayoutGroupTest : public UiTestScene {
protected:
    // The lower-left corner of a child in canvas units.
    static Vector2 LowerLeft(GameObject& child) { return RectTransform::Of(child).WorldCorners()[0]; }
};

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeftAndSkipsHiddenChildren) {
    // The panel spans (100, 100) .. (500, 600): its upper-left corner is (100, 600).
    GameObject* panel = Place("CharmIcon_Root", canvas->gameObject(), {100, 100}, {400, 500});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {80, 60};
    grid->spacing = {10, 5};
    // The order is left, right, top, bottom. The first cell therefore starts at x = 100 + 20 = 120
    // with its top at 600 - 30 = 570, which puts its lower edge at 510.
    grid->padding = {20, 0, 30, 0};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::array<GameObject*, 5> icons{};
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i] = Place("Icon" + std::to_string(i), *panel, {0, 0}, {10, 10});
    }
    // A hidden child gives up its cell, so the third icon moves into the second column at x = 120
    // + 80 + 10 = 210.
    icons[1]->SetActive(false);
    runtime.Step();
    EXPECT_EQ(LowerLeft(*icons[0]), Vector2(120, 510));
    EXPECT_EQ(LowerLeft(*icons[2]), Vector2(210, 510));
    EXPECT_EQ(LowerLeft(*icons[3]), Vector2(300, 510));
    EXPECT_EQ(LowerLeft(*icons[4]), Vector2(120, 445)) << "the fourth shown child opens the second row";
    EXPECT_EQ(RectTransform::Of(*icons[4]).size(), Vector2(80, 60));
}

// A row of n cells has only n - 1 gaps, so the sum is (290 + 10) / (90 + 10) = 3. With cells 300
// wide it gives 0, which is raised to 1.
TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    GameObject* panel = Place("Panel", canvas->gameObject(), {0, 0}, {290, 300});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {90, 90};
    grid->spacing = {10, 10};
    EXPECT_EQ(grid->ColumnCount(10), 3) << "3 x 90 + 2 x 10 = 290 fits exactly";
    grid->cellSize = {300, 90};
    EXPECT_EQ(grid->ColumnCount(10), 1) << "a cell wider than the panel still makes one column";
}

TEST_F(LayoutGroupTest, VerticalStacksChildrenAtTheirOwnHeights) {
    GameObject* list = Place("ViewContent", canvas->gameObject(), {0, 0}, {300, 1000});
    auto* vertical = list->AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 10;
    vertical->padding = {5, 5, 20, 0};
    vertical->controlChildWidth = true;
    GameObject* first = Place("First", *list, {0, 0}, {50, 100});
    GameObject* second = Place("Second", *list, {0, 0}, {50, 40});
    // The first child's lower edge is at 1000 - 20 - 100 = 880 and the second's at 880 - 10 - 40 =
    // 830. Only the width is controlled: 300 - 5 - 5 = 290.
    vertical->ArrangeChildren();
    EXPECT_EQ(LowerLeft(*first), Vector2(5, 880));
    EXPECT_EQ(LowerLeft(*second), Vector2(5, 830));
    EXPECT_EQ(RectTransform::Of(*second).size(), Vector2(290, 40));
}

}  // namespace
}  // namespace engine
