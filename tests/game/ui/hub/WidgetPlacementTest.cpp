/*
 * Runs the hub's placement and button-face helpers on real objects under one canvas and checks
 * what comes out. Placement is read back as the world corners of the resulting rectangle, so
 * expected numbers are canvas coordinates and already include the panel's own offset. The
 * remaining tests send taps through the scene and count clicks, which shows whether a label, a
 * fill or a backdrop lets the pointer through to the button behind it.
 */
#include "game/ui/hub/WidgetPlacement.h"

#include <functional>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

class WidgetPlacementTest : public engine::UiTestScene {
protected:
    // Spans x 100..500 and y 100..300 of the canvas.
    GameObject* panel = Place("Panel", canvas->gameObject(), {100, 100}, {400, 200});

    // Corners 0 and 2 lie on one diagonal, lower left and upper right, which is enough to fix both
    // position and size of an unrotated rectangle.
    static std::pair<Vector2, Vector2> Corners(GameObject& object) {
        std::array<engine::Vector3, 4> corners = engine::RectTransform::Of(object).WorldCorners();
        return {Vector2(corners[0]), Vector2(corners[2])};
    }
};

// The text serves twice, as the name of the created object and as the failure message, so it
// should tell the cases apart.
struct PlacementCase {
    const char* what;
    std::function<void(GameObject&)> place;
    Vector2 lowerLeft;
    Vector2 upperRight;
};

TEST_F(WidgetPlacementTest, EachPlacementPutsTheRectangleWhereItSays) {
    // A 3 x 2 grid of 100 x 50 cells, 20 x 10 apart, centred on the panel's centre (300, 200).
    const Vector2 cell{100, 50};
    // The block is 3 x 100 + 2 x 20 = 340 wide and 2 x 50 + 10 = 110 tall, so it starts at x 300 -
    // 170 = 130 and its top is at y 200 + 55 = 255. Indexes run along the rows from the top: index
    // 4 is the second column of the second row, so its left is 130 + 120 = 250 and its top 255 -
    // 60 = 195.
    const Vector2 gap{20, 10};
    const PlacementCase cases[] = {
        {"stretch inset by left 10, right 20, top 30, bottom 40",
         [](GameObject& object) {
             // Margins come as left, right, top, bottom: x runs from 100 + 10 to 500 - 20, y from
             // 100 + 40 to 300 - 30.
             Stretch(object, {10, 20, 30, 40});
         },
         {110, 140},
         {480, 270}},
        {"stretch without margins", [](GameObject& object) { Stretch(object); }, {100, 100}, {500, 300}},
        {"row 40 tall centred 50 below the top, 15 in from each side",
         [](GameObject& object) { PlaceRowFromTop(object, 50, 40, 15); },
         {115, 230},
         {485, 270}},
        {"20 x 20 mark 30 in from the upper-right corner",
         [](GameObject& object) {
             // The offset leads from the corner (500, 300) to the mark's centre (470, 270), and
             // half the size goes to each side of it.
             PlaceAt(object, kTopRight, {-30, -30}, {20, 20});
         },
         {460, 260},
         {480, 280}},
        {"band on the right half, lowered by 10",
         [](GameObject& object) {
             // The anchors span x 300..500 and y 100..300. The negative size takes 20 off each
             // dimension, leaving 180 x 180, and the offset moves the centre from (400, 200) to
             // (400, 190).
             game::Place(object, {0.5f, 0.0f}, {1.0f, 1.0f}, {0, -10}, {-20, -20});
         },
         {310, 100},
         {490, 280}},
        {"first grid cell: upper left",
         [&](GameObject& object) { PlaceInGrid(object, 0, 3, 2, cell, gap); },
         {130, 205},
         {230, 255}},
        {"middle cell of the lower row",
         [&](GameObject& object) { PlaceInGrid(object, 4, 3, 2, cell, gap); },
         {250, 145},
         {350, 195}},
        {"last grid cell: lower right",
         [&](GameObject& object) { PlaceInGrid(object, 5, 3, 2, cell, gap); },
         {370, 145},
         {470, 195}},
    };
    for (const PlacementCase& test : cases) {
        // A new child for each case keeps one placement from starting out with the anchors of the
        // last.
        GameObject* widget = GameObject::Create(test.what, panel);
        test.place(*widget);
        EXPECT_EQ(Corners(*widget), std::make_pair(test.lowerLeft, test.upperRight)) << test.what;
    }
}

TEST_F(WidgetPlacementTest, ALabelledButtonFaceStillTakesTheTapOnItsLabel) {
    GameObject* object = GameObject::Create("StartButton", panel);
    Stretch(*object);
    auto* button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    engine::Text* label = ButtonFace(*object, "Start", kAccentButtonColor);

    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Start");
    // The label must not be a pointer target itself, or it could take the tap at the panel's
    // centre in place of the button.
    EXPECT_FALSE(label->raycastTarget);
    EXPECT_EQ(object->GetComponent<engine::Image>()->color, kAccentButtonColor);
    Tap({300, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetPlacementTest, AHoldButtonTakesTheTapThroughItsFillAndLabel) {
    GameObject* object = GameObject::Create("CloseFillButton", panel);
    Stretch(*object);
    auto* button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    auto* fill = GameObject::Create("Fill", object)->AddComponent<engine::Image>();
    HoldButtonFace(*object, *fill, "Close");

    // The fill covers the whole button, so no tap on the button could avoid it if it were a
    // pointer target.
    EXPECT_EQ(Corners(fill->gameObject()), std::make_pair(Vector2(100, 100), Vector2(500, 300)));
    EXPECT_FALSE(fill->raycastTarget);
    Tap({300, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetPlacementTest, AnEmptyLabelOnlyColoursTheFace) {
    GameObject* object = GameObject::Create("GunButton", panel);
    // Nothing but this call touches the object, so the image checked below comes from ButtonFace,
    // with its default colour.
    EXPECT_EQ(ButtonFace(*object, ""), nullptr);
    EXPECT_TRUE(object->children().empty());
    EXPECT_EQ(object->GetComponent<engine::Image>()->color, kButtonColor);
}

TEST_F(WidgetPlacementTest, AModalBackdropCoversTheScreenAndKeepsTapsFromWhatIsUnder) {
    auto* under = PlaceWidget<engine::Button>("RoomButton", canvas->gameObject(), {0, 0}, {1000, 1000});
    int clicks = 0;
    under->onClick.AddListener([&clicks] { ++clicks; });
    GameObject* window = GameObject::Create("PauseWindow_Root", &canvas->gameObject());
    ModalBackdrop(*window);

    EXPECT_EQ(Corners(*window), std::make_pair(Vector2(0, 0), Vector2(1000, 1000)));
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    window->SetActive(false);
    // The second tap gives the first its meaning: it shows that the button does react at this
    // point, so the earlier count of 0 was the backdrop's doing.
    Tap({500, 500});
    EXPECT_EQ(clicks, 1) << "once the window goes, the pointer reaches the game again";
}

}  // namespace
}  // namespace game
