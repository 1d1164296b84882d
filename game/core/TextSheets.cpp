// Reading the text tables from content. The content is outside input: nothing here throws, and a
// malformed row still takes its place so that every later text id keeps its row.
#include "game/core/TextSheets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/BoundedJson.h"
#include "game/core/RecordJson.h"

namespace game {

namespace {

template <class Row>
Row ReadRow(const nlohmann::json& stored, const std::string& where) {
    // The row starts from its member defaults (numbers 0, texts empty), which is what a non-object
    // entry returns.
    Row row;
    if (!stored.is_object()) {
        engine::Log::Error(where + ": not an object; the row is left empty");
        return row;
    }
    RecordJsonReader reader(stored, where);
    // Row::Fields passes the reader each column name together with its member, so the names
    // written there must match the JSON keys exactly.
    Row::Fields(row, reader);
    return row;
}

// Sheet is the whole table type here, such as LanguageSheet; Sheet::Sheet is the single named
// sheet inside it.
template <class Sheet>
typename Sheet::Sheet ReadSheet(const nlohmann::json& stored, const std::string& where) {
    typename Sheet::Sheet sheet;
    if (!stored.is_object()) {
        engine::Log::Error(where + ": not an object; the sheet is left empty");
        return sheet;
    }
    // A missing name passes without a message; only a name of the wrong type is warned about, and
    // the rows are read in both cases.
    if (auto name = stored.find("name"); name != stored.end() && !ReadJsonValue(*name, sheet.name)) {
        engine::Log::Warning(where + ": the sheet name is not a text");
    }
    auto list = stored.find("list");
    if (list == stored.end() || !list->is_array()) {
        engine::Log::Error(where + ": no row list; the sheet is left empty");
        return sheet;
    }
    sheet.list.reserve(list->size());
    for (size_t index = 0; index < list->size(); ++index) {
        // One row is pushed for each element, whatever its shape. If element 5 is malformed, row 5
        // is left empty and text id 8 still finds row 6.
        sheet.list.push_back(
            ReadRow<typename Sheet::Param>((*list)[index], where + " row " + std::to_string(index)));
    }
    return sheet;
}

}  // namespace

template <class Sheet>
std::optional<Sheet> ParseTextSheet(std::string_view json, std::string_view source) {
    std::string where(source);
    engine::IoResult<nlohmann::json> parsed = engine::ParseBoundedJson(json);
    // The parse result is tested before Value() is read, and Error() joins the message only when
    // parsing itself failed; valid JSON with another root, such as an array, gets the short
    // message.
    if (!parsed || !parsed.Value().is_object()) {
        engine::Log::Error(where + ": not a text table" + (parsed ? "" : " (" + parsed.Error() + ")"));
        return std::nullopt;
    }
    const nlohmann::json& stored = parsed.Value();
    auto sheets = stored.find("sheets");
    if (sheets == stored.end() || !sheets->is_array()) {
        engine::Log::Error(where + ": no sheet list");
        return std::nullopt;
    }
    Sheet table;
    for (size_t index = 0; index < sheets->size(); ++index) {
        // A malformed sheet is kept as an empty one. If the first sheet were dropped instead,
        // RowOf would answer from the second sheet with unrelated texts.
        table.sheets.push_back(ReadSheet<Sheet>((*sheets)[index], where + " sheet " + std::to_string(index)));
    }
    return table;
}

template <class Sheet>
Sheet LoadTextSheet(std::string_view path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(std::string(path));
    if (!asset) {
        engine::Log::Error(std::string(path) + ": text table not found");
        return Sheet{};
    }
    // Callers get the same empty table for a missing asset and for an unreadable one; RowOf then
    // returns null for every id.
    return ParseTextSheet<Sheet>(asset->text, path).value_or(Sheet{});
}

// The templates are defined in this file, so other files can link only against the instantiations
// listed here. A new table type needs its own line below.
#define GAME_TEXT_SHEET(Sheet)                                                               \
    template std::optional<Sheet> ParseTextSheet<Sheet>(std::string_view, std::string_view); \
    template Sheet LoadTextSheet<Sheet>(std::string_view);
GAME_TEXT_SHEET(LanguageSheet)
GAME_TEXT_SHEET(EquipNameSheet)
GAME_TEXT_SHEET(Item_SkillSheet)
GAME_TEXT_SHEET(SoulPodSheet)
GAME_TEXT_SHEET(AchieveSheet)
GAME_TEXT_SHEET(WorldFlavorSheet)
#undef GAME_TEXT_SHEET

}  // namespace game
