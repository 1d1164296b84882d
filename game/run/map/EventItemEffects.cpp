/*
 * Carries out an event item, given as a code and a value, and returns the line that reports it: a
 * text, an icon and the strip icon to pulse. Apply tries the currencies, then the heroine, then
 * ApplyItem, and stops at the first that returns a line; an empty result passes the code on. In
 * the first two the effect is already done when the line comes back, so calling again applies it
 * again. Costs arrive as positive values, and the code here turns them into losses.
 */
#include "game/run/map/EventItemEffects.h"

#include <array>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/EventItemType.h"
#include "game/run/map/SoulPodWindow.h"

namespace game::event_item {
namespace {

constexpr int kGainedText = 29;
constexpr int kCostText = 107;

// ElementCrystalAdd also needs the element, so the template fixes it and leaves a function of one
// int that fits CurrencyCode::add.
template <int Element>
void AddCrystals(int count) {
    MainManager::ElementCrystalAdd(Element, count);
}

// A currency code: its adder, the currency's name and the strip icon it pulses.
struct CurrencyCode {
    EventItemType code;
    void (*add)(int count);
    int nameText;
    int pulse;
    // A cost shares its adder and name with the matching gain; this flag negates the amount and
    // swaps the gained prefix for the red cost text.
    bool isCost;
};

// The first row with a matching code is used, so a second row for the same code would have no
// effect. The size must match the rows: too small does not compile, and too large leaves a blank
// row with a null adder.
constexpr std::array<CurrencyCode, 9> kCurrencyCodes = {{
    {EventItemType::Scrap_Cursed, &MainManager::Scrap_Cursed_Add, 54, SoulPodWindow::kScrapIcon, false},
    {EventItemType::Scrap_Pure, &MainManager::Scrap_Pure_Add, 55, kNoPulse, false},
    {EventItemType::Core_Pure, &MainManager::Core_Pure_Add, 56, kNoPulse, false},
    {EventItemType::Core_Unstable, &MainManager::Core_Unstable_Add, 97, kNoPulse, false},
    {EventItemType::ElementCrystal_0, &AddCrystals<0>, 57, SoulPodWindow::kCrystal0Icon, false},
    {EventItemType::ElementCrystal_1, &AddCrystals<1>, 58, SoulPodWindow::kCrystal1Icon, false},
    {EventItemType::Scrap_CursedCost, &MainManager::Scrap_Cursed_Add, 54, SoulPodWindow::kScrapIcon, true},
    {EventItemType::ElementCrystal_0Cost, &AddCrystals<0>, 57, SoulPodWindow::kCrystal0Icon, true},
    {EventItemType::ElementCrystal_1Cost, &AddCrystals<1>, 58, SoulPodWindow::kCrystal1Icon, true},
}};

// Life and life levels pulse the life icon, shields and their capacity the shield icon.
std::optional<Line> LifeEffect(PlayerBase& heroine, const Markup& markup, EventItemType code, int n) {
    const std::string amount = IntegerText(n);
    switch (code) {
        case EventItemType::LifeHeal:
            heroine.LifeHealing(static_cast<float>(n), false, false);
            return Line{Text(100) + amount + Text(101), {}, SoulPodWindow::kLifeIcon};
        case EventItemType::MaxLifeUp:
            // The value is neither passed on nor shown for this code.
            heroine.GetAddMaxLife();
            return Line{ExpandedText(102), {}, SoulPodWindow::kLifeIcon};
        case EventItemType::LifeCost:
            heroine.TrueDamage(static_cast<float>(n));
            return Line{amount + Text(106), {}, SoulPodWindow::kLifeIcon};
        case EventItemType::MaxLifeCost:
            heroine.MaxLifeDown(n);
            // The value counts life levels but the text shows life: if a level were worth 10, a
            // value of 2 would read 20.
            return Line{Text(108) + IntegerText(n * PlayerBase::LvUP_MaxLife) + markup.Red(Text(109)),
                        {},
                        SoulPodWindow::kLifeIcon};
        default:
            return std::nullopt;
    }
}

std::optional<Line> ShieldEffect(PlayerBase& heroine, const Markup& markup, EventItemType code, int n) {
    const std::string amount = IntegerText(n);
    switch (code) {
        case EventItemType::Shield:
            heroine.ShieldAdd(n, false, false);
            return Line{Text(103) + " x" + amount, {}, SoulPodWindow::kShieldIcon};
        case EventItemType::MaxShieldUp:
            // Adds one whatever the value, whereas MaxShieldCost below takes off the full value.
            heroine.AddMaxShield(1);
            return Line{Text(104), {}, SoulPodWindow::kShieldIcon};
        case EventItemType::MaxShieldCost:
            heroine.AddMaxShield(-n);
            return Line{Text(110) + amount + markup.Red(Text(109)), {}, SoulPodWindow::kShieldIcon};
        case EventItemType::ShieldCost:
            // The value is only shown: the cost is always one shield.
            heroine.ShieldAdd(-1, false, false);
            return Line{Text(75) + amount + markup.Red(Text(kCostText)), {}, SoulPodWindow::kShieldIcon};
        default:
            return std::nullopt;
    }
}

std::optional<Line> GaugeEffect(PlayerBase& heroine, EventItemType code) {
    switch (code) {
        case EventItemType::ElementGageUp:
            // One code raises both gauges and still gives a single line. None of the gauge codes
            // uses the value.
            heroine.GetAddElementGageItem(0);
            heroine.GetAddElementGageItem(1);
            break;
        case EventItemType::ElementGageUp_0:
            heroine.GetAddElementGageItem(0);
            break;
        case EventItemType::ElementGageUp_1:
            heroine.GetAddElementGageItem(1);
            break;
        default:
            return std::nullopt;
    }
    return Line{ExpandedText(105), {}, kNoPulse};
}

// Settles whether a code needs the heroine before she is looked up, so her absence is logged only
// for those codes. The ranges rest on the numeric order of EventItemType, so moving or inserting a
// code there can change what is caught; a code let through also needs a case in one of the three
// effect functions.
bool ActsOnHeroine(int code) {
    return IsEventItemIn(code, EventItemType::LifeHeal, EventItemType::LifeCost) ||
           code == EventItemCode(EventItemType::MaxLifeCost) ||
           code == EventItemCode(EventItemType::MaxShieldCost) ||
           IsEventItemIn(code, EventItemType::ElementGageUp_0, EventItemType::ShieldCost);
}

}  // namespace

std::string Text(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

std::string ExpandedText(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, true);
}

std::string GainedPrefix() {
    return Text(kGainedText) + ":";
}

std::string ItemIcon(int index) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, index);
}

std::optional<Line> Apply(const Markup& markup, int code, int value) {
    if (std::optional<Line> line = ApplyCurrency(markup, code, value)) {
        return line;
    }
    // Without a heroine this comes back empty, just as for a code that is not hers, so the code
    // still goes on to ApplyItem.
    if (std::optional<Line> line = ApplyToHeroine(markup, code, value)) {
        return line;
    }
    return ApplyItem(code, value);
}

std::optional<Line> ApplyCurrency(const Markup& markup, int code, int value) {
    for (const CurrencyCode& currency : kCurrencyCodes) {
        if (EventItemCode(currency.code) != code) {
            continue;
        }
        // A cost of 5 calls the adder with -5 while the line still shows "x5"; the red prefix is
        // what marks it as a loss.
        currency.add(currency.isCost ? -value : value);
        const std::string head = currency.isCost ? markup.Red(Text(kCostText)) + ":" : GainedPrefix();
        return Line{head + Text(currency.nameText) + " x" + IntegerText(value), ItemIcon(FixedIconOf(code)),
                    currency.pulse};
    }
    return std::nullopt;
}

std::optional<Line> ApplyToHeroine(const Markup& markup, int code, int value) {
    if (!ActsOnHeroine(code)) {
        return std::nullopt;
    }
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        engine::Log::Warning("EventItem: no heroine for item code " + IntegerText(code) +
                             "; nothing applied");
        return std::nullopt;
    }
    const auto type = static_cast<EventItemType>(code);
    // Each effect function returns empty without touching the heroine when the code is not its
    // own, so trying them in turn applies at most one effect.
    std::optional<Line> line = LifeEffect(*heroine, markup, type, value);
    if (!line) {
        line = ShieldEffect(*heroine, markup, type, value);
    }
    if (!line) {
        line = GaugeEffect(*heroine, type);
    }
    if (line) {
        // The effect functions leave the icon empty, since it depends on the code alone and can be
        // filled in once for all of them.
        line->icon = ItemIcon(FixedIconOf(code));
    }
    return line;
}

}  // namespace game::event_item
