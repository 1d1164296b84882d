/*
 * Builds small widget trees on the fixture's canvas, draws them with a UiPainter and samples
 * single pixels or scans the whole surface. Draw passes only the screen size, so the painter finds
 * the canvases itself. Canvas y runs up while pixel rows run down: canvas point (x, y) lands at
 * pixel (x / 10, 100 - y / 10). The tests place widgets so that a wrong order, fill, alpha or clip
 * changes the colour at a sampled spot.
 */
#include "engine/render/sdl/UiPainter.h"

#include <gtest/gtest.h>

#include "engine/render/sdl/DrawPrimitives.h"
#include "engine/render/sdl/PlaceholderColor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFont.h"
#include "tests/engine/render/sdl/UiSurface.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// The fixture's 1000 x 1000 canvas over a 100 x 100 screen: ten canvas units to a pixel.
class UiPainterTest : public UiTestScene {
protected:
    void SetUp() override {
        if (surface.get() == nullptr) {
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        }
        std::string error;
        painter = UiPainter::Create(surface.get(), error);
        ASSERT_NE(painter, nullptr) << error;
    }

    Image* PlaceImage(std::string name, GameObject& parent, Vector2 lowerLeft, Vector2 size, Color color) {
        auto* image = Place(std::move(name), parent, lowerLeft, size)->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // Clears first, so a test can change the scene and draw again without seeing what the previous
    // picture left behind.
    void Draw() {
        surface.Clear();
        painter->DrawCanvases(surface.width(), surface.height());
    }

    // Pixel (x, y) counted from the top-left, as the screen is.
    SDL_Color At(int x, int y) const { return surface.Pixel(x, y); }

    // Declared before the painter, so the renderer is still there when the painter is destroyed.
    UiSurface surface{100, 100};
    std::unique_ptr<UiPainter> painter;
};

// The margin of 2 absorbs rounding when colours are turned into bytes and blended.
void ExpectColor(SDL_Color actual, int r, int g, int b, const char* where) {
    EXPECT_NEAR(actual.r, r, 2) << where;
    EXPECT_NEAR(actual.g, g, 2) << where;
    EXPECT_NEAR(actual.b, b, 2) << where;
}

TEST_F(UiPainterTest, ImagesShowTheirFillUnderTheirGroupsAlpha) {
    PlaceImage("Left", canvas->gameObject(), {0, 0}, {500, 1000}, {1, 0, 0});
    // The gauge covers columns 50 to 99 of the lower half of the screen; filled by half, it stops
    // at column 75.
    PlaceImage("Gauge", canvas->gameObject(), {500, 0}, {500, 500}, {0, 1, 0})->SetFillAmount(0.5f);
    GameObject* faded = Place("Faded", canvas->gameObject(), {500, 500}, {500, 500});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    PlaceImage("Ghost", *faded, {0, 0}, {500, 500}, {1, 1, 1, 0.5f});
    // This image and the next cover the whole canvas and come after the others. If either were
    // drawn, the sampled pixels would turn blue.
    PlaceImage("Hidden", canvas->gameObject(), {0, 0}, {1000, 1000}, {0, 0, 1})->SetEnabled(false);
    PlaceImage("Empty", canvas->gameObject(), {0, 0}, {1000, 1000}, {0, 0, 1})->SetFillAmount(0.0f);
    Draw();
    ExpectColor(At(25, 50), 255, 0, 0, "the left half");
    ExpectColor(At(60, 75), 0, 255, 0, "the gauge's filled half (screen x 50..75, lower half)");
    ExpectColor(At(74, 99), 0, 255, 0, "the fill's last column");
    ExpectColor(At(76, 75), 0, 0, 0, "the gauge's empty half");
    // The alphas multiply to 0.25, and 255 x 0.25 is 63.75, hence 64.
    ExpectColor(At(75, 25), 64, 64, 64, "white at alpha 0.5 x group 0.5 over black");
}

TEST_F(UiPainterTest, ATurnedImageTurnsOnScreen) {
    Image* mark = PlaceImage("Mark", canvas->gameObject(), {300, 300}, {400, 400}, {1, 1, 1});
    mark->transform().SetLocalRotation(45.0f);  // about its lower-left pivot: a diamond standing on it
    Draw();
    // The diamond's corners: (30, 70) at the bottom, (58, 42) and (2, 42) to the sides, (30, 13.4) on top.
    ExpectColor(At(30, 42), 255, 255, 255, "the diamond's middle");
    // Row 55 is 15 pixels above the bottom corner, where the diamond reaches 15 pixels to each
    // side, x 15 to 45. The unturned square would span 30 to 70 in both directions and include
    // this pixel.
    ExpectColor(At(55, 55), 0, 0, 0, "inside the unturned square, outside the diamond");
}

TEST_F(UiPainterTest, AnImageWithASpriteShowsTheSpritesPlaceholderColour) {
    PlaceImage("Icon", canvas->gameObject(), {0, 0}, {1000, 1000}, Color::White())->sprite = "UI/Icon_3";
    Draw();
    // The expected colour comes from the same function, so this checks that the painter uses it
    // for the sprite's name, not what the colour is.
    SDL_Color expected = ToSdlColor(PlaceholderColor("UI/Icon_3"));
    ExpectColor(At(50, 50), expected.r, expected.g, expected.b, "the placeholder, untinted by white");
}

TEST_F(UiPainterTest, CanvasesDrawInSortingOrderAndChildrenOverParents) {
    Canvas* overlay = MakeCanvas("Overlay", 5);
    Canvas* below = MakeCanvas("Below", -1);  // created last, drawn first
    PlaceImage("Cover", below->gameObject(), {0, 0}, {1000, 1000}, {0, 0, 1});
    Image* panel = PlaceImage("Panel", canvas->gameObject(), {0, 0}, {1000, 1000}, {1, 0, 0});
    // The badge covers columns 0 to 19 and rows 80 to 99, and the overlay's image covers columns 0
    // to 9 and rows 90 to 99. Pixel (15, 85) is therefore in the badge but outside the overlay,
    // while (5, 95) is in both.
    PlaceImage("Badge", panel->gameObject(), {0, 0}, {200, 200}, {0, 1, 0});
    PlaceImage("Top", overlay->gameObject(), {0, 0}, {100, 100}, {1, 1, 1});
    Draw();
    ExpectColor(At(50, 50), 255, 0, 0, "the default canvas over the one below");
    ExpectColor(At(15, 85), 0, 255, 0, "a child over its parent");
    ExpectColor(At(5, 95), 255, 255, 255, "the overlay canvas over both");

    overlay->gameObject().SetActive(false);
    Draw();
    // With the overlay gone, the badge beneath it shows at the same pixel.
    ExpectColor(At(5, 95), 0, 255, 0, "an inactive canvas draws nothing");
}

TEST_F(UiPainterTest, TextsAreDrawnInTheirRectangleAtTheirScreenSize) {
    GameObject* label = Place("Label", canvas->gameObject(), {0, 500}, {1000, 500});
    auto* text = label->AddComponent<Text>();
    text->SetText("MMMM");
    text->fontSize = 200;  // 20 pixels on this screen
    text->color = Color(1, 1, 0);
    Draw();
    // The checks in the loop run only for lit pixels, so an empty picture would pass them; the
    // count at the end rules that out.
    int lit = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (At(x, y).r > 0) {
                ++lit;
                EXPECT_LT(y, 25) << "upper left of the upper half, 20 pixels high";
                EXPECT_EQ(At(x, y).b, 0) << "yellow";
            }
        }
    }
    EXPECT_GT(lit, 100);
}

// One word a line and room for two and a half lines: the third line is cut, not drawn half.
TEST_F(UiPainterTest, AWrappedLabelIsDrawnOnItsLaidOutLinesAndNothingOfItOutsideItsRectangle) {
    UiFont& font = UiFont::Shared();
    // Measured in canvas units at the label's own font size. The extra 10 units are one pixel of
    // slack, enough for one word but not for two, which makes the text wrap at both spaces.
    const float width = static_cast<float>(font.Width("MM", 200)) + 10.0f;
    const float lineHeight = static_cast<float>(font.LineHeight(200));
    // The rectangle's top edge sits at canvas y 1000, which is pixel row 0, so a row divided by
    // the line height gives the line it belongs to.
    GameObject* label =
        Place("Label", canvas->gameObject(), {0.0f, 1000.0f - 2.5f * lineHeight}, {width, 2.5f * lineHeight});
    auto* text = label->AddComponent<Text>();
    text->SetText("MM MM MM");
    text->fontSize = 200;  // 20 pixels on this screen
    text->horizontalOverflow = HorizontalWrapMode::Wrap;
    text->verticalOverflow = VerticalWrapMode::Truncate;
    Draw();
    const int linePixels = static_cast<int>(lineHeight / 10.0f);
    std::vector<int> litPerLine(3, 0);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (At(x, y).r == 0) {
                continue;
            }
            EXPECT_LE(x, static_cast<int>(width / 10.0f))
                << "right of the rectangle at (" << x << ", " << y << ")";
            // Rows from the third line down share the last slot. This keeps the index in range and
            // counts anything drawn below the rectangle as part of the line that must be cut.
            ++litPerLine[static_cast<size_t>(std::min(y / linePixels, 2))];
        }
    }
    EXPECT_GT(litPerLine[0], 50) << "the first line";
    EXPECT_GT(litPerLine[1], 50) << "the second line";
    EXPECT_EQ(litPerLine[2], 0) << "the third line is cut";
}

}  // namespace
}  // namespace engine
