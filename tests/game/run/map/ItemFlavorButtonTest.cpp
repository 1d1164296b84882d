// The reward preview made from its template: the icon, amount, category and rarity frames each code
// shows, the icon size of guns, and the detail its push opens (item detail, gun detail or nothing).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/combat/player/GreenGun.h"
#include "game/run/map/ItemFlavorButton.h"
#include "game/run/map/ItemFlavorButtonTemplate.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/TextCalc.h"
#include "game/ui/hub/WeaponWindow.h"
#include "tests/game/run/map/EventItemTypeFixture.h"

namespace game {
namespace {

// Drives a reward preview button through its public fields and calls, then reads back what it and
// the hub's detail windows show. A preview is built from the template under the hub object, is
// given a code and a value with ParamSet, and its push opens either the hub's flavorwindow or, for
// guns, its weaponwindow. Those windows belong to the hub and outlive a single preview, so loops
// that push several previews in turn hide the window before the next one. The tips list is static
// and shared in the same way.
constexpr float kGunIconSide = 192.0f;
constexpr int kRarity1Charm = 10;  // charm 10 is of rarity 1, the one tier that tints its frame
constexpr int kRarity1Chip = 6;
constexpr int kRarity1RedGun = 6;
constexpr int kRarity1BlueGun = 9;
// A marker sprite name: if it is still there after ParamSet, the code left the icon alone.
const std::string kEarlierIcon = "EarlierIcon";

class ItemFlavorButtonTest : public EventItemTypeFixture {
protected:
    // Parents the copy to the hub object and notes the icon size before ParamSet runs, since gun
    // codes overwrite that size and it could not be read back later.
    ItemFlavorButton& MakePreview() {
        engine::GameObject* object = engine::Instantiate(*ItemFlavorButtonTemplate(), &hub().gameObject());
        ItemFlavorButton* preview = object->GetComponent<ItemFlavorButton>();
        EXPECT_NE(preview, nullptr);
        templateIconSize = preview->IconRect->sizeDelta();
        return *preview;
    }

    // The preview as the owner sets it, having shown another pair before.
    ItemFlavorButton& Preview(int code, int value) {
        // A new preview per call keeps one case's frame, text or size from leaking into the next.
        // The marker icon has to be planted before ParamSet, or it would hide the result.
        ItemFlavorButton& preview = MakePreview();
        preview.IconImage->sprite = kEarlierIcon;
        preview.ParamSet(code, value);
        return preview;
    }

    // A window that does not exist counts as not shown. The active object and the open flag must
    // agree, so a window that is active but flagged closed does not pass.
    bool DetailShows() {
        FlavorWindow* detail = hub().flavorwindow.get();
        return detail && detail->gameObject().activeSelf() && detail->isOpen;
    }

    // Resets both conditions that DetailShows reads by writing them directly, without calling the
    // window's own close method. It does nothing while the hub has no detail window.
    void CloseDetail() {
        if (FlavorWindow* detail = hub().flavorwindow.get()) {
            detail->isOpen = false;
            detail->gameObject().SetActive(false);
        }
    }

    // The chip's own description with the shot stats of its catalogue entry.
    static std::string ChipDescription(int chip) {
        // Reads the two components from the chip's catalogue entry. If either is missing, the
        // expectation records a failure and an empty string is returned, so neither null pointer
        // is dereferenced.
        const CatalogueProbe probe(catalogue().ObjList_ZorizaTip, chip);
        const GunsStatus* status = probe.Get<GunsStatus>();
        const GreenGun* green = probe.Get<GreenGun>();
        EXPECT_TRUE(status && green);
        return status && green ? TextCalc::GetZorizaChipText(chip, *status, *green) : std::string();
    }

    // Icon size of the latest preview as the template made it. EXPECT_EQ takes it by reference, so
    // a Preview call in the same assertion has written it before the comparison happens.
    engine::Vector2 templateIconSize;
};

// Goes through the button's onClick instead of calling ButtonPush, so it fails if the template
// does not connect the two. The window check is an ASSERT because the next line dereferences the
// window.
TEST_F(ItemFlavorButtonTest, TheTemplateWiresEveryPartAndItsButtonOpensTheDetail) {
    ItemFlavorButton& preview = MakePreview();
    EXPECT_TRUE(preview.CategoryFrame && preview.RarityFrame && preview.IconImage && preview.IconRect &&
                preview.CountText);
    preview.ParamSet(4, 30);
    preview.gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(DetailShows());
    EXPECT_EQ(hub().flavorwindow->TitleText->text(), Text(54));
}

// The amount is the value between an x and two trailing spaces, so 30 gives "x30  ". The second
// list mixes codes whose value is an id (0 to 3), codes with an icon but no amount (such as 11),
// and codes without an icon (such as 999).
TEST_F(ItemFlavorButtonTest, AmountsEndInTwoSpacesAndOnlyAmountCodesShowOne) {
    for (int code : {4, 5, 6, 7, 8, 9, 10, 12, 30, 31}) {
        EXPECT_EQ(Preview(code, 30).CountText->text(), "x30  ") << code;
    }
    for (int code : {0, 1, 2, 3, 11, 13, 14, 15, 16, 19, 21, 22, 25, 26, 27, 28, 29, 32, 33, 500, 900, 999}) {
        EXPECT_EQ(Preview(code, 3).CountText->text(), "") << code;
    }
}

TEST_F(ItemFlavorButtonTest, EachCodeShowsItsIconAndCostsAndUnknownCodesKeepTheTemplates) {
    struct Case {
        int code;
        int value;
        std::string icon;
    };
    // Item icons do not follow the code by a fixed offset: code 7 uses icon 8, while 8 uses 2 and
    // 10 uses 0. Codes 0 to 3 and 21 use the value as the index into their own sprite list. In the
    // 900 range, both 900 and 904 give icon 12.
    const std::vector<Case> cases = {
        {0, kRarity1Charm, Sprite(catalogue().SelkaCharm, kRarity1Charm)},
        {1, kRarity1Chip, Sprite(catalogue().ZorizaTip, kRarity1Chip)},
        {2, kRarity1RedGun, Sprite(catalogue().GunSprite_Red_Image, kRarity1RedGun)},
        {3, kRarity1BlueGun, Sprite(catalogue().GunSprite_Blue_Image, kRarity1BlueGun)},
        {4, 1, ItemIcon(5)},
        {5, 1, ItemIcon(6)},
        {6, 1, ItemIcon(7)},
        {7, 1, ItemIcon(8)},
        {8, 1, ItemIcon(2)},
        {9, 1, ItemIcon(3)},
        {10, 1, ItemIcon(0)},
        {11, 1, ItemIcon(11)},
        {12, 1, ItemIcon(10)},
        {13, 1, ItemIcon(9)},
        {14, 1, ItemIcon(4)},
        {21, 2, Sprite(catalogue().ZorizaStatusIcon, 2)},
        {25, 1, ItemIcon(13)},
        {26, 1, ItemIcon(14)},
        {28, 1, ItemIcon(15)},
        {29, 1, ItemIcon(16)},
        {30, 1, ItemIcon(17)},
        {31, 1, ItemIcon(18)},
        {32, 1, ItemIcon(19)},
        {33, 1, ItemIcon(20)},
        {500, 0, Sprite(catalogue().EventItemIcon, 0)},
        {501, 0, Sprite(catalogue().EventItemIcon, 1)},
        {502, 0, Sprite(catalogue().EventItemIcon, 2)},
        {503, 0, Sprite(catalogue().EventItemIcon, 3)},
        {504, 0, Sprite(catalogue().EventItemIcon, 5)},
        {900, 0, ItemIcon(12)},
        {904, 0, ItemIcon(12)},
    };
    for (const Case& shown : cases) {
        EXPECT_EQ(Preview(shown.code, shown.value).IconImage->sprite, shown.icon) << shown.code;
    }
    // Includes the direct neighbours of the handled ranges, such as 499 and 505 around 500 to 504,
    // and 899 and 905 around 900 to 904. The int limits check that extreme codes also fall through
    // without touching the icon.
    for (int code : {15, 16, 17, 18, 19, 20, 22, 23, 24, 27, 34, 499, 505, 899, 905,
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(Preview(code, 1).IconImage->sprite, kEarlierIcon) << code;
    }
}

TEST_F(ItemFlavorButtonTest, ItemsShowTheirRarityFrameAndCategoryColour) {
    struct Case {
        int code;
        int value;
        size_t category;
    };
    // The colour index differs from the code: charm 0 uses colour 2, chip 1 uses 3, and gun codes
    // 2 and 3 use 0 and 1. The ids are of rarity 1, so a frame left at tier 0 would fail.
    for (const Case& item : {Case{0, kRarity1Charm, 2}, Case{1, kRarity1Chip, 3}, Case{2, kRarity1RedGun, 0},
                             Case{3, kRarity1BlueGun, 1}}) {
        ItemFlavorButton& preview = Preview(item.code, item.value);
        EXPECT_TRUE(preview.RarityFrame->enabled()) << item.code;
        EXPECT_EQ(preview.RarityFrame->sprite, Sprite(catalogue().RarityFrame, 1)) << item.code;
        EXPECT_EQ(preview.RarityFrame->color, ColorStorage::RarityColor[1]) << item.code;
        EXPECT_EQ(preview.CategoryFrame->color, ColorStorage::ItemImageColor[item.category]) << item.code;
    }
    // A second charm of another tier shows that the frame follows the item's rarity and is not
    // fixed by the code.
    EXPECT_EQ(Preview(0, 1).RarityFrame->sprite, Sprite(catalogue().RarityFrame, 0))
        << "charm 1 is of rarity 0";
}

TEST_F(ItemFlavorButtonTest, OtherPreviewsHideTheRarityFrameAndKeepTheCategoryTransparent) {
    for (int code : {4, 12, 21, 30, 500, 900, 15}) {
        // Reuses one preview for two settings. The charm first turns the rarity frame on and
        // colours the category, so the second ParamSet has to undo both; on a new preview, the
        // checks could pass without any reset.
        ItemFlavorButton& preview = MakePreview();
        preview.ParamSet(0, kRarity1Charm);
        preview.ParamSet(code, 30);
        EXPECT_FALSE(preview.RarityFrame->enabled()) << code;
        EXPECT_EQ(preview.RarityFrame->sprite, Sprite(catalogue().RarityFrame, 0)) << code;
        EXPECT_EQ(preview.RarityFrame->color, ColorStorage::RarityColor[0]) << code;
        EXPECT_EQ(preview.CategoryFrame->color, ColorStorage::ElaseColor) << code;
    }
}

TEST_F(ItemFlavorButtonTest, OnlyGunIconsAreResized) {
    // Both gun codes get a 192 by 192 icon, set on the rect and not on the sprite.
    for (int code : {2, 3}) {
        EXPECT_EQ(Preview(code, 1).IconRect->sizeDelta(), engine::Vector2(kGunIconSide, kGunIconSide))
            << code;
    }
    // Covers charm, chip, amount, status and event codes, which must leave the template's size as
    // MakePreview recorded it.
    for (int code : {0, 1, 4, 21, 500}) {
        EXPECT_EQ(Preview(code, 1).IconRect->sizeDelta(), templateIconSize) << code;
    }
}

TEST_F(ItemFlavorButtonTest, PushingOpensTheDetailOfItsRow) {
    struct Case {
        int code;
        int value;
        engine::Color frame;
        std::string title;
        std::string text;
        int rarity;
    };
    const engine::Color clear = ColorStorage::ElaseColor;
    // Event codes find their text at the code minus 242: 500 reads row 258 and 504 reads row 262.
    // Codes 14, 25 and 26 share one title and text although their icons differ. Code 21 uses its
    // value to pick the status text, and takes the chips' category colour with rarity 0.
    const std::vector<Case> cases = {
        {0, kRarity1Charm, ColorStorage::ItemImageColor[2], sheets().GetCharmText(kRarity1Charm, true),
         sheets().GetCharmText(kRarity1Charm, false), 1},
        {1, kRarity1Chip, ColorStorage::ItemImageColor[3], sheets().GetChipText(kRarity1Chip, 0),
         ChipDescription(kRarity1Chip), 1},
        {21, 1, ColorStorage::ItemImageColor[3], sheets().GetZorizaStatusText(1, true),
         sheets().GetZorizaStatusText(1, false), 0},
        {500, 0, clear, sheets().Item_SkillTextSearch(258, true, 0),
         sheets().Item_SkillTextSearch(258, false, 0), 0},
        {504, 0, clear, sheets().Item_SkillTextSearch(262, true, 0),
         sheets().Item_SkillTextSearch(262, false, 0), 0},
        {4, 30, clear, Text(54), Text(89), 0},
        {5, 1, clear, Text(55), Text(90), 0},
        {6, 1, clear, Text(56), Text(91), 0},
        {7, 1, clear, Text(97), Text(92), 0},
        {8, 1, clear, Text(57), Text(93), 0},
        {9, 1, clear, Text(58), Text(94), 0},
        {10, 1, clear, Text(73), Text(74), 0},
        {11, 1, clear, Text(98), ExpandedText(95), 0},
        {12, 1, clear, Text(75), Text(76), 0},
        {13, 1, clear, Text(99), Text(96), 0},
        {14, 1, clear, Text(80), ExpandedText(81), 0},
        {25, 1, clear, Text(80), ExpandedText(81), 0},
        {26, 1, clear, Text(80), ExpandedText(81), 0},
        {28, 1, clear, Text(519), Text(520), 0},
        {29, 1, clear, Text(523), Text(522), 0},
        {30, 1, clear, Text(524), Text(526), 0},
        {31, 1, clear, Text(525), Text(527), 0},
        {32, 1, clear, Text(528), Text(530), 0},
        {33, 1, clear, Text(529), Text(531), 0},
        {900, 0, clear, Text(534), Text(534), 0},
        {904, 0, clear, Text(534), Text(534), 0},
    };
    for (const Case& row : cases) {
        ItemFlavorButton& preview = Preview(row.code, row.value);
        preview.ButtonPush();
        // Stops the test on failure, because the window is dereferenced right below.
        ASSERT_TRUE(DetailShows()) << row.code;
        const FlavorWindow& detail = *hub().flavorwindow;
        EXPECT_EQ(detail.TitleText->text(), row.title) << row.code;
        EXPECT_EQ(detail.FlavorText->text(), row.text) << row.code;
        EXPECT_EQ(detail.FrameImage->color, row.frame) << row.code;
        EXPECT_EQ(detail.RarityFrameImage->color, ColorStorage::RarityColor[static_cast<size_t>(row.rarity)])
            << row.code;
        // Compared with the preview's own sprite, not a table entry: the detail must show the
        // picture the player pushed.
        EXPECT_EQ(detail.IconImage->sprite, preview.IconImage->sprite) << row.code;
        EXPECT_EQ(detail.windowmode, FlavorWindow::WindowMode::Basic) << row.code;
        // Without this, the window left open by one row would let the next row pass the shown
        // check even if its push did nothing.
        CloseDetail();
    }
}

// Code 900 uses one string as both title and body, so the two checks expect the same text on
// purpose.
TEST_F(ItemFlavorButtonTest, TheRandomRewardShowsTheNoticeAndOpensItsTextTwice) {
    ItemFlavorButton& preview = Preview(900, 0);
    EXPECT_EQ(preview.IconImage->sprite, ItemIcon(12));
    preview.ButtonPush();
    ASSERT_TRUE(DetailShows());
    EXPECT_EQ(hub().flavorwindow->TitleText->text(), Text(534));
    EXPECT_EQ(hub().flavorwindow->FlavorText->text(), Text(534));
}

TEST_F(ItemFlavorButtonTest, CostsAndCodesWithoutARowOpenNothingButStillClearTheTips) {
    for (int code : {15, 16, 17, 18, 19, 20, 22, 23, 24, 27, 999}) {
        // Planted again for each code, because a push empties the static list even when it opens
        // no window. No window is opened in this loop, so there is nothing to close between codes.
        FlavorWindow::TipsList = {"an earlier tip"};
        ItemFlavorButton& preview = Preview(code, 1);
        EXPECT_EQ(preview.IconImage->sprite, kEarlierIcon) << code;
        preview.ButtonPush();
        EXPECT_FALSE(DetailShows()) << code;
        EXPECT_TRUE(FlavorWindow::TipsList.empty()) << code;
    }
}

TEST_F(ItemFlavorButtonTest, AGunPreviewOpensTheGunDetailOfItsGun) {
    for (int slot : {0, 1}) {
        // Slot 0 becomes code 2 and slot 1 becomes code 3. ParamSet receives two numbers and no
        // gun, so the owner has to set gunstatus separately before the push.
        ItemFlavorButton& preview = Preview(2 + slot, Gun(slot).GunID);
        preview.gunstatus = &Gun(slot);
        preview.ButtonPush();
        WeaponWindow* detail = hub().weaponwindow.get();
        ASSERT_NE(detail, nullptr) << slot;
        EXPECT_TRUE(detail->gameObject().activeSelf()) << slot;
        EXPECT_EQ(detail->windowtype, WeaponWindow::WindowType::Inspector) << slot;
        EXPECT_FALSE(DetailShows()) << slot;
        // Hides the gun window again, so that the active check for slot 1 proves its own push and
        // not the one before.
        detail->gameObject().SetActive(false);
    }
}

// The gun code is set but gunstatus is never assigned. The push must then leave both windows
// closed and write to the log.
TEST_F(ItemFlavorButtonTest, AGunPreviewWithoutItsGunOpensNothing) {
    // Emptied first, so a line found at the end comes from this preview and not from the fixture's
    // setup.
    logLines.clear();
    Preview(2, kRedGunID).ButtonPush();
    WeaponWindow* detail = hub().weaponwindow.get();
    // Either state is accepted: the hub has no gun window yet, or it has one that is inactive.
    EXPECT_TRUE(!detail || !detail->gameObject().activeSelf());
    EXPECT_FALSE(DetailShows());
    EXPECT_FALSE(logLines.empty());
}

}  // namespace
}  // namespace game
