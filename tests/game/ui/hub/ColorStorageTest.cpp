// Spot checks of the colour palette, and the two properties its readers rely on.
#include <gtest/gtest.h>

#include "game/ui/hub/ColorStorage.h"

namespace game {
namespace {

using engine::Color;

// Compares chosen palette entries with literal colours, then checks two rules across whole lists.
// The lists are read by index, so an entry inserted or moved in one of them can fail a check even
// when its colours are unchanged.
TEST(ColorStorageTest, SpotChecks) {
    EXPECT_EQ(ColorStorage::ElaseColor, Color(1, 1, 1, 0));
    EXPECT_EQ(ColorStorage::PinkColor, Color(1, 0, 1, 1));
    EXPECT_EQ(ColorStorage::Element_ColorList_1[4], Color(0.2f, 0.1f, 0.75f, 1));
    EXPECT_EQ(ColorStorage::ItemCategoryColorList[2], Color(1, 0.2f, 1, 1));
    EXPECT_EQ(ColorStorage::ItemCategoryColorList[3], Color(0, 1, 0, 1));
    EXPECT_EQ(ColorStorage::ElementTrail_StartColor[2], Color(0.3f, 1, 0.4f, 1));
    EXPECT_EQ(ColorStorage::ElementTrail_EndColor[1], Color(0, 0, 1, 0));
    EXPECT_EQ(ColorStorage::Element_ExplosionColorList_1[5], Color(1, 0.55f, 0.3f, 1));
    EXPECT_EQ(ColorStorage::ItemImageColor[0], Color(1, 0.2f, 0.2f, 1));
    EXPECT_EQ(ColorStorage::ItemImageColor[4], Color(0.2f, 0.2f, 0.2f, 1));
}

// Trail ends need alpha 0, whatever their colour, or a trail would stop at a visible edge. In the
// rarity list index 1 is orange and the other entries are plain white, which leaves a sprite
// multiplied by them unchanged.
TEST(ColorStorageTest, TrailsFadeOutAndOnlyRarityOneIsTinted) {
    for (const Color& end : ColorStorage::ElementTrail_EndColor) {
        EXPECT_EQ(end.a, 0.0f);
    }
    for (size_t tier = 0; tier < ColorStorage::RarityColor.size(); ++tier) {
        Color expected = tier == 1 ? Color(1, 0.65f, 0, 1) : Color::White();
        EXPECT_EQ(ColorStorage::RarityColor[tier], expected) << tier;
    }
}

}  // namespace
}  // namespace game
