// A booted run with the heroine, her guns and the soul-pod window, over a soul-pod sheet that each test
// writes itself, so that a test knows every row an event scans.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemManager.h"
#include "game/core/TextSheets.h"
#include "game/run/map/ItemFlavorButton.h"
#include "game/run/map/SoulPodButton.h"
#include "game/run/map/SoulPodWindow.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {

class SoulPodWindowFixture : public AccessPointWindowsFixture {
protected:
    struct SheetRow {
        std::string frag = "text";
        int next = 0;
        int group = 999;
        bool titled = false;
    };

    SoulPodWindowFixture() {
        RemoveBootLoader();
        CreateHeroineAndCompanion();
        record().GunID_Red = 1;
        record().GunID_Blue = 0;
        record().DataLoad();
        Frames(1);
    }

    static PlayerBase& heroine() { return PlayerBase::Required(); }

    // The sheet's rows from event 2 on: each row's title reads "title <event>", its text "text <event>".
    static void UseSheet(const std::vector<SheetRow>& rows) {
        SoulPodSheet sheet;
        sheet.sheets.push_back({"Test", {}});
        for (size_t index = 0; index < rows.size(); ++index) {
            const std::string event = std::to_string(index + 2);
            SoulPodSheetParam param;
            param.EventID = static_cast<int>(index + 2);
            param.Frag = rows[index].frag;
            param.NextEventID_0 = rows[index].next;
            param.ItemEventID = rows[index].group;
            for (size_t language = 0; language < SoulPodSheetParam::kText.size(); ++language) {
                param.*SoulPodSheetParam::kTitle[language] = rows[index].titled ? "title " + event : "";
                param.*SoulPodSheetParam::kText[language] = "text " + event;
            }
            sheet.sheets.front().list.push_back(param);
        }
        ExcelSheetManager::Required().soulpodsheet = sheet;
    }
    // Event 2 a titled text with one choice per group, each leading to event 20, an end row.
    static void UseChoices(const std::vector<int>& groups) {
        std::vector<SheetRow> rows(20);
        rows[0].titled = true;
        for (size_t choice = 0; choice < groups.size(); ++choice) {
            rows[choice + 1] = {choice + 1 == groups.size() ? "button_end" : "button", 20, groups[choice]};
        }
        rows[18].frag = "end";
        UseSheet(rows);
    }

    // A room's soul pod on `podEvent`; making it draws its event from the item stream.
    AccessObject& MakePod(int podEvent) {
        pod = &MakeObject(AccessObject::AccessType::SoulPod);
        pod->EventID = {podEvent};
        return *pod;
    }
    // The pod used as a room's soul pod is: the window opened for it, then event `event` shown.
    SoulPodWindow& Show(int event) {
        hub().SoulPodOpen(pod);
        SoulPodWindow& shown = *hub().soulpodwindow;
        shown.EventList_Load(event);
        return shown;
    }
    SoulPodWindow& Open(int event) {
        MakePod(event);
        return Show(event);
    }
    SoulPodWindow& window() { return *hub().soulpodwindow; }

    std::vector<SoulPodButton*> Choices() {
        std::vector<SoulPodButton*> choices;
        for (engine::GameObject* child : window().ButtonRoot->children()) {
            if (!child->isDestroyed()) {
                choices.push_back(child->GetComponent<SoulPodButton>());
            }
        }
        return choices;
    }
    static std::vector<std::pair<int, int>> Previews(SoulPodButton& choice) {
        std::vector<std::pair<int, int>> pairs;
        for (engine::GameObject* child : choice.PreviewRoot->children()) {
            const ItemFlavorButton* preview = child->GetComponent<ItemFlavorButton>();
            pairs.emplace_back(preview->ItemTypeID, preview->ItemID);
        }
        return pairs;
    }
    static bool Greyed(const SoulPodButton& choice) {
        return !choice.canvasgroup->interactable && !choice.canvasgroup->blocksRaycasts &&
               choice.canvasgroup->alpha() == 0.4f;
    }

    // The seeded streams' counters and pity, to draw the same again.
    struct Streams {
        std::array<int, 4> counters;
        std::array<int, 4> rarity;
        std::array<int, 4> legendary;
    };
    static Streams SaveStreams() {
        return {record().AddItemRand, record().AddRarityPer, record().AddLegendaryPer};
    }
    static void RestoreStreams(const Streams& streams) {
        record().AddItemRand = streams.counters;
        record().AddRarityPer = streams.rarity;
        record().AddLegendaryPer = streams.legendary;
    }
    static ItemManager& items() { return ItemManager::Required(); }

    AccessObject* pod = nullptr;
};

}  // namespace game
