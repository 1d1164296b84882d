// The currencies load over their constructed defaults when they start; a fresh record is not saved.
#include "game/core/TokenStatus.h"

#include "game/core/RecordStorage.h"

namespace game {

void TokenStatus::Awake() {
    RegisterInstance(*this);
}

void TokenStatus::Start() {
    LoadRecord(kSaveKey, *this);
}

bool TokenStatus::DataSave() {
    return SaveRecord(kSaveKey, *this, DataSaveRoot::SaveMode::Token);
}

}  // namespace game
