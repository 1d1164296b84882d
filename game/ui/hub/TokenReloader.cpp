/*
 * Copies the current figures into the panel's labels and life bar. Each update goes through
 * TokenReload, which writes the currency and crystal counts first and then, if a heroine exists,
 * her life and shield. Current values come from the data record and the maxima from the heroine;
 * nothing is cached between calls.
 */
#include "game/ui/hub/TokenReloader.h"

#include <array>
#include <string>

#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void TokenReloader::TokenReload() {
    ReloadTokens();
    ReloadLifeAndShield();
}

void TokenReloader::ReloadTokens() {
    const InGameDataManager& record = InGameDataManager::Required();
    const std::array<int, 3> counts = {record.Scrap_Cursed, record.ElementCrystal[0],
                                       record.ElementCrystal[1]};
    // Stops at the shorter of the two lists: a panel with two labels shows the currency and the
    // first crystal count.
    for (size_t label = 0; label < TokenText.size() && label < counts.size(); ++label) {
        Show(TokenText[label], std::to_string(counts[label]));
    }
}

void TokenReloader::ReloadLifeAndShield() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return;
    }
    const InGameDataManager& record = InGameDataManager::Required();
    const int maxLife = heroine->GetMaxLife();
    if (LifeSlider) {
        // The maximum goes in first, so the value is not set against an outdated one.
        LifeSlider->SetMaxValue(static_cast<float>(maxLife));
        LifeSlider->SetValue(static_cast<float>(record.Life));
    }
    Show(MaxLifeCount_Text, std::to_string(maxLife));
    Show(LifeCount_Text, std::to_string(record.Life));
    Show(ShieldCount_Text,
         std::to_string(record.ShieldCount) + "/" + std::to_string(heroine->GetMaxShield()));
}

}  // namespace game
