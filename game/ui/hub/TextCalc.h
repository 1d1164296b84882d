// The description texts of the item windows that show an item in a single text field: a companion
// chip's description with its shot stats, and the stat lines of a catalogue gun. Every status line
// ends with a line break; the labels are rows of the language table.
#pragma once

#include <string>

#include "engine/core/ProcessState.h"

namespace game {

class GreenGun;
class GunsStatus;

namespace detail {

inline std::string& TextCalcBuilder() {
    static engine::ProcessLocal<std::string> builder(engine::ProcessState::Lifetime::Runtime);
    return builder.Get();
}

}  // namespace detail

class TextCalc {
public:
    // Shared by the chip texts, so a result is taken before the next call.
    static inline std::string& builder = detail::TextCalcBuilder();

    // The description of chip SetItemID, followed by its shot stats as stored when it is an ordinary
    // shooting chip.
    static std::string GetZorizaChipText(int SetItemID, const GunsStatus& SetStatus,
                                         const GreenGun& SetGreenGun);
    // The six stat lines of catalogue gun SetItemID of type SetTypeID (0 red, 1 blue), with the attack
    // raised by the template's own upgrade level. Empty, with a log line, for a gun the catalogue lacks.
    static std::string GetGunStatusText(int SetTypeID, int SetItemID);
};

}  // namespace game
