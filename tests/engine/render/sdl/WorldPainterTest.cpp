/*
 * Draws small scenes with a WorldPainter and compares single pixels with colours worked out by
 * hand. The fixture sets up a runtime, a surface and a main camera; a test then adds objects, and
 * its Draw helper clears, paints the whole scene and returns one pixel. Since the scene is painted
 * anew on each call, a test can switch something between two calls and see the effect. Sample
 * positions are written as offsets from the origin's pixel (54, 96), with 19.2 pixels to a unit
 * and minus for up.
 */
#include "engine/render/sdl/WorldPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/sdl/PlaceholderColor.h"
#include "tests/engine/render/sdl/UiSurface.h"

namespace engine {
namespace {

// The placeholder colour of the sprite "a": its 32-bit FNV-1a hash is 0xE40C292C, so the channels come
// from the bytes 0x2C, 0x29 and 0x0C raised above the 0.45 floor: 0.45 + 0.55 x byte / 255.
constexpr SDL_Color kColorOfA{139, 137, 121, 255};

TEST(WorldPlaceholderColorTest, HueComesFromTheNameAboveTheFloor) {
    const Color a = PlaceholderColor("a");
    // 44 is the hash's lowest byte, 0x2C, and the next two bytes give green and blue. Red is about
    // 0.545, or 139 as a byte, which is where kColorOfA comes from.
    EXPECT_NEAR(a.r, 0.45f + 0.55f * 44.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(a.g, 0.45f + 0.55f * 41.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(a.b, 0.45f + 0.55f * 12.0f / 255.0f, 1e-5f);
    EXPECT_EQ(a.a, 1.0f);
    EXPECT_EQ(PlaceholderColor(""), Color::White());
    // "Enemy/Slime" hashes to 0x704B2234: every byte of a longer name reaches the hue.
    const Color slime = PlaceholderColor("Enemy/Slime");
    EXPECT_NEAR(slime.r, 0.45f + 0.55f * 52.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(slime.g, 0.45f + 0.55f * 34.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(slime.b, 0.45f + 0.55f * 75.0f / 255.0f, 1e-5f);
    // The names differ in their last letter only.
    EXPECT_NE(slime, PlaceholderColor("Enemy/Slimf"));
    // The tint multiplies channel by channel: blue times 0 is 0, and the placeholder's alpha of 1
    // times 0.25 is 0.25.
    const Color tinted = TintedPlaceholder("a", {1.0f, 0.5f, 0.0f, 0.25f});
    EXPECT_NEAR(tinted.g, a.g * 0.5f, 1e-5f);
    EXPECT_EQ(tinted.b, 0.0f);
    EXPECT_EQ(tinted.a, 0.25f);
}

// A portrait camera at the origin showing 10 units of height on a 108 x 192 screen: 19.2 pixels to a
// unit, the origin at pixel (54, 96), world y up turned down.
class WorldPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (surface.get() == nullptr) {
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        }
        painter = std::make_unique<WorldPainter>(surface.get());
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = Color::Black();
    }

    // Adds a 2 x 2 unit sprite centred on the position, 38.4 pixels to a side.
    SpriteRenderer* AddSprite(std::string sprite, Vector2 position, Color color, int sortingOrder = 0) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform().SetPosition({position.x, position.y, 0.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->color = color;
        renderer->size = {2.0f, 2.0f};
        renderer->sortingOrder = sortingOrder;
        return renderer;
    }

    SDL_Color Draw(int x, int y) {
        surface.Clear();
        painter->Draw(surface.width(), surface.height());
        return surface.Pixel(x, y);
    }

    // Declared first, so it exists before SetUp creates the camera object and outlives the painter
    // and the surface.
    Runtime runtime;
    UiSurface surface{108, 192};
    std::unique_ptr<WorldPainter> painter;
    Camera* camera = nullptr;
};

::testing::AssertionResult SameColor(SDL_Color actual, SDL_Color expected, int tolerance = 2) {
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "drawn (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), expected ("
           << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ") within "
           << tolerance;
}

TEST_F(WorldPainterTest, BackgroundIsTheCameraColourAndBlackWithoutACamera) {
    // The alpha of 0 has no effect: the background still comes out as full blue.
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 0.0f};
    EXPECT_TRUE(SameColor(Draw(0, 0), {0, 0, 255, 255}, 0));
    camera->SetEnabled(false);
    EXPECT_TRUE(SameColor(Draw(0, 0), {0, 0, 0, 255}, 0));
}

TEST_F(WorldPainterTest, SpriteIsItsPlaceholderColourOverItsTurnedRectangle) {
    SpriteRenderer* sprite = AddSprite("a", {0.0f, 0.0f}, Color::White());
    EXPECT_TRUE(SameColor(Draw(54, 96), kColorOfA));
    // 17 pixels are 0.89 units and 23 pixels are 1.2 units; the upright square reaches 1 unit
    // along each axis.
    EXPECT_TRUE(SameColor(Draw(54 + 17, 96 - 17), kColorOfA))
        << "(0.9, 0.9) lies inside the upright 2 x 2 square";
    EXPECT_TRUE(SameColor(Draw(54 + 23, 96), {0, 0, 0, 255}, 0)) << "(1.2, 0) lies outside it";

    // Turned by 45 degrees, the corners lie 1.41 units out along the axes. The point (0.9, 0.9) is
    // now outside, since 0.9 + 0.9 exceeds 1.41, and (1.2, 0) is inside.
    sprite->transform().SetRotation(45.0f);
    EXPECT_TRUE(SameColor(Draw(54 + 17, 96 - 17), {0, 0, 0, 255}, 0))
        << "turned, the square's corner is on the axes";
    EXPECT_TRUE(SameColor(Draw(54 + 23, 96), kColorOfA));
}

TEST_F(WorldPainterTest, HiddenSpritesAreNotDrawn) {
    SpriteRenderer* unnamed = AddSprite("", {0.0f, 0.0f}, Color::White());
    EXPECT_TRUE(SameColor(Draw(54, 96), {0, 0, 0, 255}, 0)) << "a sprite without a picture";
    unnamed->sprite = "a";
    unnamed->SetEnabled(false);
    EXPECT_TRUE(SameColor(Draw(54, 96), {0, 0, 0, 255}, 0)) << "a disabled renderer";
    unnamed->SetEnabled(true);
    unnamed->gameObject().SetActive(false);
    EXPECT_TRUE(SameColor(Draw(54, 96), {0, 0, 0, 255}, 0)) << "on an inactive object";
    unnamed->gameObject().SetActive(true);
    // With the name, the renderer and the object all switched back on the sprite appears, so the
    // black pixels before came from the switches and not from its position.
    EXPECT_TRUE(SameColor(Draw(54, 96), kColorOfA));
}

TEST_F(WorldPainterTest, HigherSortingOrderDrawsOnTopAndTiesGoInCreationOrder) {
    AddSprite("a", {0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1);
    SpriteRenderer* below = AddSprite("a", {0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0);
    // The red sprite was created first but has the higher order. Its tint keeps only the red
    // channel of the placeholder, 139.
    EXPECT_TRUE(SameColor(Draw(54, 96), {kColorOfA.r, 0, 0, 255}));
    below->sortingOrder = 1;
    EXPECT_TRUE(SameColor(Draw(54, 96), {0, kColorOfA.g, 0, 255})) << "created later, so drawn later";
}

TEST_F(WorldPainterTest, ParticlesAreDiscsOfTheirOwnColour) {
    GameObject* object = GameObject::Create("Sparks");
    object->transform().SetPosition({1.0f, 1.0f, 0.0f});
    auto* system = object->AddComponent<ParticleSystem>();
    // With no spawn radius and no speed the particle stays at the object's position, (1, 1), which
    // is 19 pixels right of and above the origin.
    system->shape.radius = 0.0f;
    system->main.startSpeed = 0.0f;
    system->main.startSize = 1.0f;
    system->main.startColor = {1.0f, 1.0f, 0.0f};
    system->Emit(1);
    EXPECT_TRUE(SameColor(Draw(54 + 19, 96 - 19), {255, 255, 0, 255}));
    // A size of 1 is the diameter, so the disc reaches 9.6 pixels and a sample 12 pixels away
    // misses it.
    EXPECT_TRUE(SameColor(Draw(54 + 19 + 12, 96 - 19), {0, 0, 0, 255}, 0)) << "beyond the 0.5 radius";
}

TEST_F(WorldPainterTest, LightAddsHalfItsColourAtTheCentreFadingToNothingAtItsRadius) {
    camera->backgroundColor = {0.2f, 0.0f, 0.0f};
    GameObject* object = GameObject::Create("Lamp");
    auto* light = object->AddComponent<Light2D>();
    light->radius = 2.0f;
    // The background's red is 0.2 x 255 = 51, and the light adds half of white, 128, to each
    // channel.
    EXPECT_TRUE(SameColor(Draw(54, 96), {51 + 128, 128, 128, 255}, 3));
    // 48 pixels are 2.5 units, past the radius of 2, so the background must be untouched.
    EXPECT_TRUE(SameColor(Draw(54 + 48, 96), {51, 0, 0, 255}, 0)) << "2.5 units away";
    // Half the colour times 4 would be twice full white. The cap comes before the fade, which
    // leaves 255 x (1 - 0.7 / 38.4), about 250.
    light->intensity = 4.0f;
    // Capped at the full colour, less the fade over the 0.7 pixels to the pixel's centre out of 38.4.
    EXPECT_TRUE(SameColor(Draw(54, 96), {255, 250, 250, 255}, 2));
}

TEST_F(WorldPainterTest, LineRunsItsWidthAndColourAlongItsPoints) {
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    line->points = {{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    // 0.5 units are 9.6 pixels, so the line reaches 4.8 pixels to each side: 3 rows up is inside
    // and 7 is outside.
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = {1.0f, 0.0f, 0.0f};
    line->endColor = {0.0f, 0.0f, 1.0f};
    // The line spans pixels 15.6 to 92.4; the centre of pixel 54 is 0.51 of the way along.
    EXPECT_TRUE(SameColor(Draw(54, 96), {126, 0, 129, 255}, 3));
    EXPECT_TRUE(SameColor(Draw(54, 96 - 3), {126, 0, 129, 255}, 3)) << "inside the 4.8-pixel half width";
    EXPECT_TRUE(SameColor(Draw(54, 96 - 7), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(SameColor(Draw(54 - 36, 96), {245, 0, 10, 255}, 3)) << "4% of the way from the red end";
}

TEST_F(WorldPainterTest, TrailNarrowsAndFadesFromTheObjectToItsOldestPoint) {
    GameObject* object = GameObject::Create("Streak");
    // The object must be in place before the first step, because that step records the trail's
    // oldest point. The second step records the point after the move.
    object->transform().SetPosition({-2.0f, 0.0f, 0.0f});
    auto* trail = object->AddComponent<TrailRenderer>();
    // The start width and colour belong to the object's end of the trail, the end values to its
    // oldest point.
    trail->startWidth = 1.0f;
    trail->endWidth = 0.2f;
    trail->startColor = {0.0f, 1.0f, 0.0f};
    trail->endColor = {1.0f, 0.0f, 0.0f};
    runtime.Step();
    object->transform().SetPosition({2.0f, 0.0f, 0.0f});
    runtime.Step();
    ASSERT_EQ(trail->points().size(), 2u);
    // From the oldest point at pixel 15.6 to the object at 92.4; pixel 88's centre is 0.95 of the way.
    EXPECT_TRUE(SameColor(Draw(88, 96), {13, 242, 0, 255}, 3));
    // The same 7-row offset is used at both places. The width is 0.96 units here and 0.6 halfway,
    // so the offset is inside the trail at the first and outside at the second.
    EXPECT_TRUE(SameColor(Draw(88, 96 - 7), {13, 242, 0, 255}, 3)) << "9.2 pixels wide each side there";
    EXPECT_TRUE(SameColor(Draw(54, 96 - 7), {0, 0, 0, 255}, 0)) << "5.8 pixels wide each side halfway";
}

TEST_F(WorldPainterTest, TilesFillTheirCellsFromTheMapsCorner) {
    GameObject* object = GameObject::Create("Room");
    auto* map = object->AddComponent<Tilemap>();
    object->AddComponent<TilemapRenderer>();
    auto tile = std::make_shared<Tile>();
    tile->sprite = "a";
    map->SetTile({0, 0}, tile);
    // Ten pixels are about half a unit, so the three samples fall inside the filled cell, the cell
    // to its left and the cell below it.
    EXPECT_TRUE(SameColor(Draw(54 + 10, 96 - 10), kColorOfA));
    EXPECT_TRUE(SameColor(Draw(54 - 10, 96 - 10), {0, 0, 0, 255}, 0)) << "cell (-1, 0) is empty";
    EXPECT_TRUE(SameColor(Draw(54 + 10, 96 + 10), {0, 0, 0, 255}, 0)) << "cell (0, -1) is empty";
}

TEST_F(WorldPainterTest, ActiveLooksTintThePictureWhileTheLayerIsOn) {
    auto* volume = GameObject::Create("Look")->AddComponent<PostProcessVolume>();
    volume->profile = "a";
    EXPECT_TRUE(SameColor(Draw(0, 0), {0, 0, 0, 255}, 0)) << "the layer is off";
    camera->postProcessingEnabled = true;
    // A quarter of (139, 137, 121) over the black background rounds to (35, 34, 30).
    EXPECT_TRUE(SameColor(Draw(0, 0), {35, 34, 30, 255}, 2)) << "a quarter of the look's colour";
    // The layer stays on, so the tint goes only because the volume itself is disabled.
    volume->SetEnabled(false);
    EXPECT_TRUE(SameColor(Draw(0, 0), {0, 0, 0, 255}, 0));
}

}  // namespace
}  // namespace engine
