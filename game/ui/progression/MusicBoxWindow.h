// The music box window. So far its track table, from which the title also starts its music, and the
// switch the music player clears at every start: while it is set, the window names the track a story
// event started instead of the chosen title track.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace detail {

inline bool& MusicBoxHideText() {
    static engine::ProcessLocal<bool> hidden(engine::ProcessState::Lifetime::Runtime);
    return hidden.Get();
}

}  // namespace detail

class MusicBoxWindow : public engine::Behaviour {
public:
    // By track id: the intro clip ("" for none) and the main-loop clip, as the music player names them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> ClipNameList = {{
        {"", "01_Orlune_MainLoop"},
        {"02_Prologue_Intro", "02_Prologue_MainLoop"},
        {"03_Prism_OL_Arrange_Version_Intro", "03_Prism_OL_Arrange_Version_MainLoop"},
        {"04_To_Next_Flow_OL_Arrange_Version_Intro", "04_To_Next_Flow_OL_Arrange_Version_MainLoop"},
        {"", "05_Cave_MainLoop"},
        {"06_Distance_Intro", "06_Distance_MainLoop"},
        {"07_Scattering_Intro", "07_Scattering_MainLoop"},
        {"08_Orifice_Intro", "08_Orifice_MainLoop"},
        {"09_Supernova_Intro", "09_Supernova_MainLoop"},
        {"", "10_Usual Place_MainLoop"},
        {"11_Fanfare_Intro", "11_Fanfare_MainLoop"},
        {"12_Emergency_Intro", "12_Emergency_MainLoop"},
        {"", "13_Noctune_MainLoop"},
        {"14_Zedeve_Intro", "14_Zedeve_MainLoop"},
        {"", "15_7 Mirages_MainLoop"},
        {"16_Glutonny_Intro", "16_Glutonny_MainLoop"},
        {"17_Sloth_Intro", "17_Sloth_MainLoop"},
        {"18_Wrath_Intro", "18_Wrath_MainLoop"},
        {"19_Greed (OL Arrange Version)_Intro", "19_Greed (OL Arrange Version)_MainLoop"},
        {"20_Lust_Intro", "20_Lust_MainLoop"},
        {"21_Envy_Intro", "21_Envy_MainLoop"},
        {"22_Pride_Intro", "22_Pride_MainLoop"},
        {"", "23_Pride_Time_Stop_MainLoop"},
        {"24_The_Rire_Phase1_Intro", "24_The_Rire_Phase1MainLoop"},
        {"25_The Rire_Intro", "25_The Rire_MainLoop"},
        {"", "26_Will_MainLoop"},
        {"", "27_StayNight_MainLoop"},
    }};

    // Its writers use it directly, so it takes its place in the process state as the program starts.
    static inline bool& HideText = detail::MusicBoxHideText();
};

}  // namespace game
