// The boss-rush loadout window: four lists of the progress record (red guns, blue guns, charms,
// chips), each capped in length. The item detail windows add and remove the item that a collection
// button selected here before it opened them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class BossRushModeWindow : public engine::Behaviour {
public:
    static constexpr int kListFullText = 547;
    static constexpr int kCostText = 548;

    // The loadout window the hub holds; null while there is none.
    static BossRushModeWindow* Current();

    // 0 red gun, 1 blue gun, 2 charm, 3 chip.
    int SelectType = 0;
    int SelectItemID = 0;
    SELKA_FIELDS(SelectType, SelectItemID)

    // A full list refuses the item with a pop-up and changes nothing.
    void SetButtonPush();
    // A gun list left empty gets gun 0 back, since a run always carries a gun of each colour.
    void RemoveButtonPush();
    // "cost:" and the boss-rush cost of the selected item, as the detail windows show it.
    std::string SelectedCostText() const;

protected:
    void OnEnable() override;

private:
    // The loadout list of SelectType; null, logged, for any other type.
    std::vector<int>* SelectedList();
    void ListReload();
};

}  // namespace game
