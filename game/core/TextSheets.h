// The text tables: one row type per table, the five language columns of each in a fixed order, and
// the loader from content. A row keeps its place even when it is malformed, so text id n is always
// row n - 2 of the first sheet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Language columns: 0 Japanese, 1 English, 2 Simplified Chinese, 3 Traditional Chinese, 4 Korean.
inline constexpr int kTextLanguageCount = 5;

template <class Row>
using LanguageColumns = std::array<std::string Row::*, kTextLanguageCount>;

template <class Row>
struct TextSheet {
    using Param = Row;
    struct Sheet {
        std::string name;
        std::vector<Row> list;
    };
    std::vector<Sheet> sheets;

    // Text id n is row n - 2 of the first sheet; null when there is no such row.
    const Row* RowOf(int TextID) const {
        if (sheets.empty() || TextID < 2 || static_cast<size_t>(TextID - 2) >= sheets.front().list.size()) {
            return nullptr;
        }
        return &sheets.front().list[static_cast<size_t>(TextID - 2)];
    }
};

struct LanguageSheetParam {
    int ListNum = 0;
    std::string Name, Text_JP, Text_EN, Text_CN, Text_TC, Text_KR;

    static constexpr LanguageColumns<LanguageSheetParam> kText = {
        &LanguageSheetParam::Text_JP, &LanguageSheetParam::Text_EN, &LanguageSheetParam::Text_CN,
        &LanguageSheetParam::Text_TC, &LanguageSheetParam::Text_KR};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ListNum", self.ListNum);
        visit("Name", self.Name);
        visit("Text_JP", self.Text_JP);
        visit("Text_EN", self.Text_EN);
        visit("Text_CN", self.Text_CN);
        visit("Text_TC", self.Text_TC);
        visit("Text_KR", self.Text_KR);
    }
};

struct EquipNameSheetParam {
    int ListNum = 0;
    std::string Memo, Text_JP, Text_JP_Add, Text_EN, Text_EN_Add, Text_CN, Text_CN_Add, Text_TC, Text_TC_Add,
        Text_KR, Text_KR_Add;

    using P = EquipNameSheetParam;
    static constexpr LanguageColumns<P> kText = {&P::Text_JP, &P::Text_EN, &P::Text_CN, &P::Text_TC,
                                                 &P::Text_KR};
    static constexpr LanguageColumns<P> kAdd = {&P::Text_JP_Add, &P::Text_EN_Add, &P::Text_CN_Add,
                                                &P::Text_TC_Add, &P::Text_KR_Add};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ListNum", self.ListNum);
        visit("Memo", self.Memo);
        visit("Text_JP", self.Text_JP);
        visit("Text_JP_Add", self.Text_JP_Add);
        visit("Text_EN", self.Text_EN);
        visit("Text_EN_Add", self.Text_EN_Add);
        visit("Text_CN", self.Text_CN);
        visit("Text_CN_Add", self.Text_CN_Add);
        visit("Text_TC", self.Text_TC);
        visit("Text_TC_Add", self.Text_TC_Add);
        visit("Text_KR", self.Text_KR);
        visit("Text_KR_Add", self.Text_KR_Add);
    }
};

// The title and text columns, in the same names, of the item-and-skill and soul-pod tables.
struct TitledTexts {
    std::string Text_JP_Title, Text_JP, Text_EN_Title, Text_EN, Text_CN_Title, Text_CN, Text_TC_Title,
        Text_TC, Text_KR_Title, Text_KR;

    using P = TitledTexts;
    static constexpr LanguageColumns<P> kTitle = {&P::Text_JP_Title, &P::Text_EN_Title, &P::Text_CN_Title,
                                                  &P::Text_TC_Title, &P::Text_KR_Title};
    static constexpr LanguageColumns<P> kText = {&P::Text_JP, &P::Text_EN, &P::Text_CN, &P::Text_TC,
                                                 &P::Text_KR};

    template <class Self, class Visit>
    static void TextFields(Self& self, Visit& visit) {
        visit("Text_JP_Title", self.Text_JP_Title);
        visit("Text_JP", self.Text_JP);
        visit("Text_EN_Title", self.Text_EN_Title);
        visit("Text_EN", self.Text_EN);
        visit("Text_CN_Title", self.Text_CN_Title);
        visit("Text_CN", self.Text_CN);
        visit("Text_TC_Title", self.Text_TC_Title);
        visit("Text_TC", self.Text_TC);
        visit("Text_KR_Title", self.Text_KR_Title);
        visit("Text_KR", self.Text_KR);
    }
};

struct Item_SkillSheetParam : TitledTexts {
    int ListNum = 0;
    std::string Memo;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ListNum", self.ListNum);
        visit("Memo", self.Memo);
        TextFields(self, visit);
    }
};

struct SoulPodSheetParam : TitledTexts {
    int EventID = 0;
    std::string Frag;
    int NextEventID_0 = 0;
    int ItemEventID = 0;
    int SpriteID = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("EventID", self.EventID);
        visit("Frag", self.Frag);
        visit("NextEventID_0", self.NextEventID_0);
        visit("ItemEventID", self.ItemEventID);
        visit("SpriteID", self.SpriteID);
        TextFields(self, visit);
    }
};

struct AchieveSheetParam {
    int ListNum = 0;
    std::string Name, Text_JP_Title, Text_JP_Main, Text_EN_Title, Text_EN_Main, Text_CN_Title, Text_CN_Main,
        Text_TC_Title, Text_TC_Main, Text_KR_Title, Text_KR_Main;

    using P = AchieveSheetParam;
    static constexpr LanguageColumns<P> kTitle = {&P::Text_JP_Title, &P::Text_EN_Title, &P::Text_CN_Title,
                                                  &P::Text_TC_Title, &P::Text_KR_Title};
    static constexpr LanguageColumns<P> kMain = {&P::Text_JP_Main, &P::Text_EN_Main, &P::Text_CN_Main,
                                                 &P::Text_TC_Main, &P::Text_KR_Main};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ListNum", self.ListNum);
        visit("Name", self.Name);
        visit("Text_JP_Title", self.Text_JP_Title);
        visit("Text_JP_Main", self.Text_JP_Main);
        visit("Text_EN_Title", self.Text_EN_Title);
        visit("Text_EN_Main", self.Text_EN_Main);
        visit("Text_CN_Title", self.Text_CN_Title);
        visit("Text_CN_Main", self.Text_CN_Main);
        visit("Text_TC_Title", self.Text_TC_Title);
        visit("Text_TC_Main", self.Text_TC_Main);
        visit("Text_KR_Title", self.Text_KR_Title);
        visit("Text_KR_Main", self.Text_KR_Main);
    }
};

// Held by the story-log window rather than the text service.
struct WorldFlavorSheetParam {
    int ListNum = 0;
    std::string Name, TextJP_Title, TextJP, TextEN_Title, TextEN, Text_CN_Title, Text_CN, Text_TC_Title,
        Text_TC, Text_KR_Title, Text_KR;

    using P = WorldFlavorSheetParam;
    static constexpr LanguageColumns<P> kTitle = {&P::TextJP_Title, &P::TextEN_Title, &P::Text_CN_Title,
                                                  &P::Text_TC_Title, &P::Text_KR_Title};
    static constexpr LanguageColumns<P> kText = {&P::TextJP, &P::TextEN, &P::Text_CN, &P::Text_TC,
                                                 &P::Text_KR};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ListNum", self.ListNum);
        visit("Name", self.Name);
        visit("TextJP_Title", self.TextJP_Title);
        visit("TextJP", self.TextJP);
        visit("TextEN_Title", self.TextEN_Title);
        visit("TextEN", self.TextEN);
        visit("Text_CN_Title", self.Text_CN_Title);
        visit("Text_CN", self.Text_CN);
        visit("Text_TC_Title", self.Text_TC_Title);
        visit("Text_TC", self.Text_TC);
        visit("Text_KR_Title", self.Text_KR_Title);
        visit("Text_KR", self.Text_KR);
    }
};

using LanguageSheet = TextSheet<LanguageSheetParam>;
using EquipNameSheet = TextSheet<EquipNameSheetParam>;
using Item_SkillSheet = TextSheet<Item_SkillSheetParam>;
using SoulPodSheet = TextSheet<SoulPodSheetParam>;
using AchieveSheet = TextSheet<AchieveSheetParam>;
using WorldFlavorSheet = TextSheet<WorldFlavorSheetParam>;

// Content paths of the tables (files under content/TextTables/).
inline constexpr std::string_view kLanguageSheetPath = "TextTables/LanguageSheet";
inline constexpr std::string_view kEquipNameSheetPath = "TextTables/EquipNameSheet";
inline constexpr std::string_view kItem_SkillSheetPath = "TextTables/Item_SkillSheet";
inline constexpr std::string_view kSoulPodSheetPath = "TextTables/SoulPodSheet";
inline constexpr std::string_view kAchieveSheetPath = "TextTables/AchieveSheet";

// Reads a table from its JSON text; `source` names it in log lines. Nothing on a text that is no
// table at all; a row or field of the wrong shape is logged and left empty in its place.
template <class Sheet>
std::optional<Sheet> ParseTextSheet(std::string_view json, std::string_view source);

// Loads a table from the content folder; an empty table (logged) when it is missing or unreadable.
template <class Sheet>
Sheet LoadTextSheet(std::string_view path);

}  // namespace game
