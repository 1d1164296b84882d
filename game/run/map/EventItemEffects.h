// What applying one event item pair does to the run record, the heroine, the companion, the account
// currencies and the story flags, and the result line it leaves. The soul pod keeps the codes that
// need its own stores (the offered guns) and those that leave several lines (modification rerolls).
#pragma once

#include <optional>
#include <string>

namespace game {

class SoulPodWindow;

namespace event_item {

inline constexpr int kNoPulse = -1;

// One line of the pop-up list, its icon (empty for none) and the status-strip icon that grows with it.
struct Line {
    std::string text;
    std::string icon;
    int pulse = kNoPulse;
};

// The red markup of costs, as the window sets it.
struct Markup {
    std::string red;
    std::string end;
    std::string Red(const std::string& text) const { return red + text + end; }
};

// The line of the applied pair; none for the codes applied elsewhere, codes without an effect and
// pairs refused (with a log line) because what they change is not there.
std::optional<Line> Apply(const Markup& markup, int code, int value);

// The codes that give or take currencies and those that act on the heroine; none for others.
std::optional<Line> ApplyCurrency(const Markup& markup, int code, int value);
std::optional<Line> ApplyToHeroine(const Markup& markup, int code, int value);
// Charms, chips, companion statuses, gun upgrades and key items; none for others.
std::optional<Line> ApplyItem(int code, int value);

std::string Text(int id);
std::string ExpandedText(int id);
// "Gained:" in front of every gain.
std::string GainedPrefix();
std::string ItemIcon(int index);

}  // namespace event_item
}  // namespace game
