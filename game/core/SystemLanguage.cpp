// The engine's system languages as text columns.
#include "game/core/SystemLanguage.h"

#include "engine/platform/Application.h"

namespace game {

int LanguageColumn(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Japanese:
            return 0;
        case engine::SystemLanguage::ChineseSimplified:
            return 2;
        case engine::SystemLanguage::ChineseTraditional:
            return 3;
        case engine::SystemLanguage::Korean:
            return 4;
        case engine::SystemLanguage::English:
        // Chinese without a known script shares the English column, as neither column 2 nor 3 can
        // be chosen for it.
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::Other:
            return 1;
    }
    // Reached only by a value that matches no case; without a default label, compilers can warn
    // when a new enumerator is left out.
    return 1;
}

int SystemLanguageID() {
    return LanguageColumn(engine::Application::systemLanguage());
}

}  // namespace game
