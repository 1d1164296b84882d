/*
 * Turns a pair of item code and value into a small preview and, on a push, into a detail window.
 * ParamSet stores the pair and paints the frames, icon and amount from it; ButtonPush later looks
 * the stored pair up again, so the picture and the detail come from the same two numbers. Lookups
 * go from the specific to the general: items named by their value first, then key items and random
 * rewards, then fixed tables, and an empty result means nothing to show. Guns leave this path,
 * since their detail needs the gun object that the owner sets besides the pair.
 */
#include "game/run/map/ItemFlavorButton.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GunModsStatus.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/EventItemType.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TextCalc.h"
#include "game/ui/hub/WeaponWindow.h"

namespace game {
namespace {

constexpr int kButtonSoundPreset = 0;
constexpr int kGunDetailPanel = 0;
constexpr int kChipTitleColumn = 0;
constexpr int kCursedCharmRemoveIcon = 15;
constexpr int kAllCursedCharmsRemoveIcon = 16;
constexpr int kNoticeIcon = 12;
constexpr int kRandomRewardText = 534;
// Key items are rows 258 to 262 of the item sheet, in code order from 500.
constexpr int kKeyItemSheetOffset = 242;
// The category colour of codes 0 to 3 (charm, chip, red gun, blue gun) in `ItemImageColor`.
constexpr std::array<size_t, 4> kItemCategoryColor = {2, 3, 0, 1};
// The same colour entry that code 1 gets through the table above; the companion status detail uses
// it too.
constexpr size_t kChipCategoryColor = 3;

// Codes 0 to 3, which is also the range of `kItemCategoryColor`. ParamSet indexes that table on
// the strength of this test, so widening one means widening the other.
bool IsItemCode(int code) {
    return code >= EventItemCode(EventItemType::SelkaCharm) && code <= EventItemCode(EventItemType::BlueGun);
}

bool IsGunCode(int code) {
    return code == EventItemCode(EventItemType::RedGun) || code == EventItemCode(EventItemType::BlueGun);
}

// The codes whose value is an amount worth showing: 4 to 10, 12, 30 and 31. Maximum life (11),
// maximum shield (13) and the costs show none.
bool HasCount(int code) {
    return IsEventItemIn(code, EventItemType::Scrap_Cursed, EventItemType::LifeHeal) ||
           code == EventItemCode(EventItemType::Shield) ||
           IsEventItemIn(code, EventItemType::RedGunUpgrade, EventItemType::BlueGunUpgrade);
}

std::string ItemIconAt(int index) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, index);
}

// The picture of the item itself, for the codes whose value names it.
std::optional<std::string> ItemPicture(int code, int value) {
    // The random companion status is left out, so it falls through to the fixed icons, finds none
    // there and keeps the sprite the button has.
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    switch (code) {
        case EventItemCode(EventItemType::SelkaCharm):
            return ItemResourceStorage::SpriteAt(catalogue.SelkaCharm, value);
        case EventItemCode(EventItemType::ZorizaChip):
            return ItemResourceStorage::SpriteAt(catalogue.ZorizaTip, value);
        case EventItemCode(EventItemType::RedGun):
            return ItemResourceStorage::SpriteAt(catalogue.GunSprite_Red_Image, value);
        case EventItemCode(EventItemType::BlueGun):
            return ItemResourceStorage::SpriteAt(catalogue.GunSprite_Blue_Image, value);
        case EventItemCode(EventItemType::ZorizaStatusUp):
            return ItemResourceStorage::SpriteAt(catalogue.ZorizaStatusIcon, value);
        default:
            return std::nullopt;
    }
}

// The previewed icon; none for the codes that keep the template's (costs and codes without a row).
std::optional<std::string> PreviewIcon(int code, int value) {
    if (std::optional<std::string> picture = ItemPicture(code, value)) {
        return picture;
    }
    // The two removals have no entry in the fixed icon table, so they must be answered before the
    // last test below, which would give them no icon.
    if (code == EventItemCode(EventItemType::CursedCharmRemove)) {
        return ItemIconAt(kCursedCharmRemoveIcon);
    }
    if (code == EventItemCode(EventItemType::CursedCharmRemoveAll)) {
        return ItemIconAt(kAllCursedCharmsRemoveIcon);
    }
    if (KeyItemIconOf(code) != kNoFixedIcon) {
        return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().EventItemIcon,
                                             KeyItemIconOf(code));
    }
    if (IsEventItemIn(code, EventItemType::RandomReward, EventItemType::RandomReward_Last)) {
        return ItemIconAt(kNoticeIcon);
    }
    // Costs need their own test because the fixed table does hold icons for them: code 15 finds
    // entry 11, icon 0, the same as the life heal of code 10. Without the test a cost would look
    // like a gain.
    if (IsEventItemCost(code) || FixedIconOf(code) == kNoFixedIcon) {
        return std::nullopt;
    }
    return ItemIconAt(FixedIconOf(code));
}

// Each item kind has its own rarity lookup, keyed by the value. Codes that are not items get 0,
// the lowest tier.
int ItemRarity(int code, int value) {
    switch (code) {
        case EventItemCode(EventItemType::SelkaCharm):
            return SelkaItemStatus::RarityCheck(value);
        case EventItemCode(EventItemType::ZorizaChip):
            return ZorizaItemStatus::RarityCheck(value);
        case EventItemCode(EventItemType::RedGun):
            return GunModsStatus::RarityCheck_Red(value);
        case EventItemCode(EventItemType::BlueGun):
            return GunModsStatus::RarityCheck_Blue(value);
        default:
            return 0;
    }
}

// What the item detail window shows for a code.
struct Detail {
    // Filled by position in the functions below, so the order of these fields matters.
    engine::Color frame;
    std::string title;
    std::string text;
    int rarity = 0;
};

// The codes whose detail is two interface texts on a transparent frame.
struct TextDetail {
    // The two numbers are interface text ids; the flag is passed on to the text search for the
    // body alone, never for the title.
    EventItemType code;
    int titleText;
    int bodyText;
    bool isBodyExpanded;
};

// Searched row by row for the first matching code; code 12, for example, gives title 75 and body
// 76. The array size must follow the number of rows, since a spare row would be zero-filled and
// stand for code 0. The three element gauge codes share one pair of texts.
constexpr std::array<TextDetail, 19> kTextDetails = {{
    {EventItemType::Scrap_Cursed, 54, 89, false},
    {EventItemType::Scrap_Pure, 55, 90, false},
    {EventItemType::Core_Pure, 56, 91, false},
    {EventItemType::Core_Unstable, 97, 92, false},
    {EventItemType::ElementCrystal_0, 57, 93, false},
    {EventItemType::ElementCrystal_1, 58, 94, false},
    {EventItemType::LifeHeal, 73, 74, false},
    {EventItemType::MaxLifeUp, 98, 95, true},
    {EventItemType::Shield, 75, 76, false},
    {EventItemType::MaxShieldUp, 99, 96, false},
    {EventItemType::ElementGageUp, 80, 81, true},
    {EventItemType::ElementGageUp_0, 80, 81, true},
    {EventItemType::ElementGageUp_1, 80, 81, true},
    {EventItemType::CursedCharmRemove, 519, 520, false},
    {EventItemType::CursedCharmRemoveAll, 523, 522, false},
    {EventItemType::RedGunUpgrade, 524, 526, false},
    {EventItemType::BlueGunUpgrade, 525, 527, false},
    {EventItemType::RedGunModReroll, 528, 530, false},
    {EventItemType::BlueGunModReroll, 529, 531, false},
}};

// The chip's description reads its shot stats from a catalogue copy, not from an equipped chip.
Detail ChipDetail(int chip) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    // Kept in scope until the detail is built, because both pointers below are obtained from it.
    const CatalogueProbe probe(ItemResourceStorage::Required().ObjList_ZorizaTip, chip);
    const GunsStatus* status = probe.Get<GunsStatus>();
    const GreenGun* green = probe.Get<GreenGun>();
    // If the catalogue copy lacks either component, the window still gets its title and rarity,
    // with an empty description.
    return {ColorStorage::ItemImageColor[kChipCategoryColor], texts.GetChipText(chip, kChipTitleColumn),
            status && green ? TextCalc::GetZorizaChipText(chip, *status, *green) : std::string(),
            ZorizaItemStatus::RarityCheck(chip)};
}

// Handles the codes whose texts come from the item sheets instead of the interface texts. Guns get
// no answer here; ButtonPush sends them to the weapon window before any detail is looked up.
std::optional<Detail> ItemDetail(int code, int value) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    if (code == EventItemCode(EventItemType::SelkaCharm)) {
        return Detail{ColorStorage::ItemImageColor[kItemCategoryColor[0]], texts.GetCharmText(value, true),
                      texts.GetCharmText(value, false), SelkaItemStatus::RarityCheck(value)};
    }
    if (code == EventItemCode(EventItemType::ZorizaChip)) {
        return ChipDetail(value);
    }
    if (code == EventItemCode(EventItemType::ZorizaStatusUp)) {
        return Detail{ColorStorage::ItemImageColor[kChipCategoryColor],
                      texts.GetZorizaStatusText(value, true), texts.GetZorizaStatusText(value, false), 0};
    }
    // The title and the body are the same sheet row read with the flag set and cleared: code 502
    // reads row 502 - 242 = 260.
    if (KeyItemIconOf(code) != kNoFixedIcon) {
        return Detail{ColorStorage::ElaseColor,
                      texts.Item_SkillTextSearch(code - kKeyItemSheetOffset, true, 0),
                      texts.Item_SkillTextSearch(code - kKeyItemSheetOffset, false, 0), 0};
    }
    return std::nullopt;
}

// Tries the sheet texts, then the random rewards, then the table of interface texts. Costs, the
// random companion status and the two empty codes match none of them, and a push on such a preview
// opens nothing.
std::optional<Detail> DetailOf(int code, int value) {
    if (std::optional<Detail> item = ItemDetail(code, value)) {
        return item;
    }
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    if (IsEventItemIn(code, EventItemType::RandomReward, EventItemType::RandomReward_Last)) {
        // One notice serves as both title and body, so the preview gives away no more than that
        // the reward is random.
        const std::string notice = texts.LanguageTextSearch(kRandomRewardText, false);
        return Detail{ColorStorage::ElaseColor, notice, notice, 0};
    }
    for (const TextDetail& row : kTextDetails) {
        if (EventItemCode(row.code) == code) {
            return Detail{ColorStorage::ElaseColor, texts.LanguageTextSearch(row.titleText, false),
                          texts.LanguageTextSearch(row.bodyText, row.isBodyExpanded), 0};
        }
    }
    return std::nullopt;
}

}  // namespace

// Gives the button its pair and redraws it; parts that are not wired are skipped. For a gun the
// owner must also set `gunstatus`, which this method does not touch.
void ItemFlavorButton::ParamSet(int SetItemType, int SetItemID) {
    ItemID = SetItemID;
    ItemTypeID = SetItemType;
    // Charm, chip, red gun and blue gun take colour entries 2, 3, 0 and 1. Other codes get the
    // transparent colour, which also clears a frame left from an earlier pair.
    if (CategoryFrame) {
        CategoryFrame->color =
            IsItemCode(SetItemType)
                ? ColorStorage::ItemImageColor[kItemCategoryColor[static_cast<size_t>(SetItemType)]]
                : ColorStorage::ElaseColor;
    }
    ShowIcon(SetItemType, SetItemID);
    ShowRarity(SetItemType, SetItemID);
    // A scrap pair with value 5 reads "x5" and two spaces. Codes without an amount set an empty
    // text, so an earlier amount does not linger.
    if (CountText) {
        CountText->SetText(HasCount(SetItemType) ? "x" + IntegerText(SetItemID) + "  " : std::string());
    }
}

void ItemFlavorButton::ShowIcon(int code, int value) {
    // Without a preview icon the current sprite is left alone instead of being blanked.
    if (std::optional<std::string> icon = PreviewIcon(code, value); icon && IconImage) {
        IconImage->sprite = *icon;
    }
    // Guns are drawn at 192 by 192, twice the 96 by 96 that the template gives the icon.
    if (IsGunCode(code) && IconRect) {
        IconRect->SetSizeDelta({kGunIconSize, kGunIconSize});
    }
}

// Only the items have a rarity; every other preview hides the frame and keeps it at the lowest tier.
void ItemFlavorButton::ShowRarity(int code, int value) {
    if (!RarityFrame) {
        return;
    }
    const bool isItem = IsItemCode(code);
    RarityFrame->SetEnabled(isItem);
    const int rarity = isItem ? ItemRarity(code, value) : 0;
    access_window::ShowRarityFrame(*RarityFrame, rarity);
}

// Reads the pair stored by ParamSet. A push always sounds, even when no window follows.
void ItemFlavorButton::ButtonPush() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
    // The list is static and outlives one opening, so it is emptied before a new detail is built;
    // otherwise tips from an earlier item could stay in it.
    FlavorWindow::TipsList.clear();
    if (IsGunCode(ItemTypeID)) {
        OpenGunDetail();
        return;
    }
    const std::optional<Detail> detail = DetailOf(ItemTypeID, ItemID);
    if (!detail) {
        return;
    }
    // Passes the sprite now on the button, so the window shows the same picture as the preview.
    // Without an icon image it gets an empty name.
    MainUI_Root::Required().FlavorWindow_Open(IconImage ? IconImage->sprite : std::string(), detail->frame,
                                              detail->title, detail->text, detail->rarity, false,
                                              kDetailIconSize, FlavorWindow::WindowMode::Basic);
}

// Shows the gun object itself, not the stored pair, since a gun's detail depends on its own state.
// A missing gun is logged because the owner should have set it; a missing window is passed over
// silently.
void ItemFlavorButton::OpenGunDetail() {
    if (!gunstatus) {
        engine::Log::Warning("ItemFlavorButton: a gun preview without its gun shows no detail");
        return;
    }
    WeaponWindow* window = MainUI_Root::Required().weaponwindow_p();
    if (!window) {
        return;
    }
    window->gameObject().SetActive(true);
    window->WindowOpen(kGunDetailPanel, *gunstatus, WeaponWindow::WindowType::Inspector, false);
}

}  // namespace game
