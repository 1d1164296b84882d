// The long-lived save root: the records live under its kept object, and it owns the save icon that
// every record save pops. A second save root destroys itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"
#include "game/core/RecordOrder.h"

namespace game {

class DataSaveRoot : public engine::Behaviour, public engine::Singleton<DataSaveRoot> {
public:
    // Registers before any record starts, so the first save already finds the root.
    static constexpr int kExecutionOrder = record_order::kSaveRoot;

    enum class SaveMode {
        None = 0,
        Config = 1,
        InGameData = 2,
        Token = 3,
        Unlock = 4,
        Skill = 5,
        All = 6,
        CloudSave = 7
    };

    // Activating the icon plays its appear-and-fade animation, which hides it again at the end.
    engine::Ref<engine::GameObject> SaveIcon;
    // The label inside the icon, naming the kind of save.
    engine::Ref<engine::Text> SaveIconText;

    // Restarts the icon's animation even while it is still showing, labelled with the kind's text
    // once the text service exists; None shows nothing.
    void SaveIconPop(SaveMode SetSaveMode);

protected:
    void Awake() override;
};

}  // namespace game
