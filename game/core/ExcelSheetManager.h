// The text service: texts by id in the chosen language from the text tables, with the at-sign commands
// of descriptions replaced by live values. A text id without a row is refused with a log line and an
// empty text; no lookup ever reads outside a table. Every lookup leaves its result in `SetString`.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "game/core/TextSheets.h"

namespace game {

class ExcelSheetManager : public engine::Behaviour, public engine::Singleton<ExcelSheetManager> {
public:
    LanguageSheet languagesheet;
    EquipNameSheet equipnamesheet;
    Item_SkillSheet item_skillsheet;
    SoulPodSheet soulpodsheet;
    AchieveSheet achievesheet;

    // The last text produced; a caller that needs two texts keeps the first before asking again.
    std::string SetString;

    std::string LanguageTextSearch(int TextID, bool isCommand);
    // Column 0 the name as stored, 1 the second text expanded; any other column returns `SetString`.
    std::string EquipNameTextSearch(int TextID, int ColummID);
    std::string Item_SkillTextSearch(int TextID, bool isTitle, int AddCount);
    std::string SoulPodTextSearch(int TextID, bool isTitle);
    // Column 0 the title, 1 the description; any other column keeps `SetString`, expanded on request.
    std::string AchieveTextSearch(int TextID, int SetColum, bool isCommand);
    // The story-log window holds its own table and passes it in.
    std::string WorldFlavorTextSearch(const WorldFlavorSheet& worldflavorsheet, int TextID, bool isTitle);

    std::string GetTutorialText(int SetTutorialID, int SetColumm);
    std::string GetChipText(int SetItemID, int SetTypeID);
    std::string GetCharmText(int SetItemID, bool isTitle);
    std::string GetGunModText(int SetModID, bool isTitle);
    std::string GetAreaElementText(int SetAreaElement, bool isTitle);
    std::string GetZorizaStatusText(int SetStatusID, bool isTitle);
    // Element 0 red, 1 blue; column 0 adds the colour label before and " +level" after the name.
    std::string GetGunName(int SetElement, int SetItemID, int SetColummID, int SetUpGradeLv);

    // Replaces every command between two at-signs; an unclosed command at the end is dropped and a
    // malformed one (empty, not digits, beyond an int) becomes the empty text with a log line.
    std::string CommandCheck(const std::string& SetString, int AddCount);
    // The value text of one command; the empty text for a number that is no command.
    std::string CommandToString(int CommandID, int AddCount);

protected:
    void Awake() override;

private:
    // The chosen language's column, or nothing (logged) when the options hold no valid language.
    static std::optional<int> Language();
    // A language-table text as stored, for the commands that quote interface texts.
    std::string InterfaceText(int TextID) const;
    std::string Store(std::string text);
    std::string StoreExpanded(std::string text, int AddCount);
    std::string SkillTreeCommand(int CommandID, int AddCount);
    std::string ModsCountText(int AddCount);
    std::string RerollCountText(int AddCount);
    std::string TipCommand(int CommandID);
};

}  // namespace game
