// What a save file to import may hold: only the keys the records are saved under, each holding a
// record that the record's own reader takes whole, so a later load keeps every stored value; the
// options' cloud account, which never stays in the save, as text.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace selka {

// Empty when the game would load every key of `save` as it stands; else the first refusal, naming
// the key and, for a value the record would not take, the field.
std::string CheckImportedSave(const nlohmann::json& save);

}  // namespace selka
