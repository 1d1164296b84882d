// The catalogue's load-time check of enemy templates: each thing the core would index past an end, or
// fail to find, refuses the template with a log line naming it, and the refused entry keeps its place
// while building nothing that could hold a room uncleared.
#include "game/core/EnemyTemplateCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/ItemResourceStorage.h"

namespace game {
namespace {

using BossType = EnemyBase::BossType;

// Describes one enemy template to build. The defaults give a template the check accepts, so a case
// names only where it departs from that. Cases use designated initialisers, which must follow
// declaration order, so moving a field here can stop them compiling. RegisterEnemy turns a shape
// into a registered template, CatalogueOf loads a catalogue listing it, and the entry's name and
// the log tell whether it was refused.
struct EnemyShape {
    bool hasCore = true;
    bool hasPivot = true;
    bool hasWidgets = true;
    // Follows the core's slot count, but the expected messages below spell out 4, so a change of
    // kDebuffSlots needs them edited too.
    int debuffIcons = EnemyBase::kDebuffSlots;
    int spinningParts = 0;
    int spinSpeeds = 0;
    bool isBoss = false;
    BossType bosstype = BossType::None;
    int phase = 0;
    int extraGauges = 0;
    // The length of the ExtraLife list, set apart from extraGauges, the count the core is told, so
    // that a case can make the two disagree.
    int gauges = 0;
};

// The widgets sit under their root and the spinning parts under the sprite, as deep as a template may
// put them: the core searches its whole tree.
void RegisterEnemy(const std::string& path, const EnemyShape& shape) {
    // The builder captures path and shape by copy, because it runs when the template is built,
    // after the caller's temporary shape is gone.
    engine::Resources::RegisterTemplate(
        path, {path, [=](engine::GameObject& root) {
                   using Names = EnemyBase::PartNames;
                   if (shape.hasPivot) {
                       engine::GameObject::Create(Names::RadObj, &root);
                   }
                   // Without a widget root the icons would hang directly on the enemy's root; the
                   // one case that drops the root also asks for zero icons.
                   engine::GameObject* widgets =
                       shape.hasWidgets ? engine::GameObject::Create(Names::UI_Root, &root) : &root;
                   for (int slot = 0; slot < shape.debuffIcons; ++slot) {
                       engine::GameObject::Create(Names::DebuffIcon + std::to_string(slot), widgets);
                   }
                   engine::GameObject* sprite = engine::GameObject::Create(Names::SpriteRoot, &root);
                   for (int part = 0; part < shape.spinningParts; ++part) {
                       engine::GameObject::Create(Names::RotateObject + std::to_string(part), sprite);
                   }
                   // Leaves after the children are made, so a template without a core still has
                   // its pivot, icons and sprite, and the missing core is its one fault.
                   if (!shape.hasCore) {
                       return;
                   }
                   auto* core = root.AddComponent<EnemyBase>();
                   // Sized from spinSpeeds and not from the parts created above, which lets a case
                   // give too few or too many speeds.
                   core->RotateObject_Speed.assign(static_cast<size_t>(shape.spinSpeeds), 90.0f);
                   core->isBoss = shape.isBoss;
                   core->bosstype = shape.bosstype;
                   core->PhaseCount = shape.phase;
                   core->ExtraLifeCount = shape.extraGauges;
                   core->ExtraLife.assign(static_cast<size_t>(shape.gauges), 500);
               }});
}

class EnemyTemplateCheckTest : public ::testing::Test {
protected:
    EnemyTemplateCheckTest() {
        // Needed by the boss form test, which loads its templates by path; the catalogue tests
        // register theirs in memory.
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
    }

    const ItemResourceStorage& CatalogueOf(const nlohmann::json& file) {
        // The JSON is registered before the component is added, so the catalogue finds it when it
        // loads. The returned reference points at the component on the new object, not at a copy.
        engine::Resources::Register<engine::TextAsset>(
            ItemResourceStorage::kContentPath,
            std::make_shared<const engine::TextAsset>(engine::TextAsset{"ItemResourceStorage", file.dump()}));
        return *engine::GameObject::Create("ItemResourceStorage")->AddComponent<ItemResourceStorage>();
    }

    // Members are constructed before the constructor's body runs, so the runtime already exists
    // when the content root and component types are set.
    engine::Runtime runtime;
};

TEST_F(EnemyTemplateCheckTest, AnEnemyTemplateMissingWhatItsCoreIndexesIsSkippedWithALogLine) {
    struct Case {
        EnemyShape shape;
        std::string fault;  // empty: accepted
    };
    // For bosses the last gauge index is phase plus extra gauges: phase 1 with 2 extra reaches
    // index 3, so 4 entries pass and 3 fail, while phase 0 with none extra still needs 1. Rire_B
    // needs 8 whatever its phase. Pride_B is held to the boss rule even with isBoss false, while
    // an ordinary enemy passes with no gauges. Speeds must match the spinning parts exactly, in
    // both directions.
    const Case cases[] = {
        {{}, ""},
        {{.hasCore = false}, "no EnemyBase"},
        {{.hasPivot = false}, "no aim pivot RadObj"},
        {{.debuffIcons = 3}, "3 debuff icons DebuffIcon_0.. for 4 debuff slots"},
        {{.debuffIcons = 5}, "5 debuff icons DebuffIcon_0.. for 4 debuff slots"},
        {{.hasWidgets = false, .debuffIcons = 0}, ""},
        {{.spinningParts = 2, .spinSpeeds = 2}, ""},
        {{.spinningParts = 2, .spinSpeeds = 1},
         "RotateObject_Speed has 1 entries for 2 spinning parts RotateObject_0.."},
        {{.spinningParts = 0, .spinSpeeds = 1},
         "RotateObject_Speed has 1 entries for 0 spinning parts RotateObject_0.."},
        {{.isBoss = true, .phase = 1, .extraGauges = 2, .gauges = 4}, ""},
        {{.isBoss = true, .phase = 1, .extraGauges = 2, .gauges = 3},
         "ExtraLife has 3 entries for the gauges up to phase 3"},
        {{.isBoss = true, .gauges = 1}, ""},
        {{.isBoss = true, .gauges = 0}, "ExtraLife has 0 entries for the gauges up to phase 0"},
        {{.bosstype = BossType::Pride_B, .gauges = 0},
         "ExtraLife has 0 entries for the gauges up to phase 0"},
        {{.isBoss = true, .bosstype = BossType::Rire_B, .gauges = 8}, ""},
        {{.isBoss = true, .bosstype = BossType::Rire_B, .gauges = 7},
         "ExtraLife has 7 entries for the 8 gauges 0 to 7"},
        {{.gauges = 0}, ""},
    };
    // Paths are pushed in case order, so index means the same in the cases, the JSON list, the
    // catalogue and the log lines.
    nlohmann::json list = nlohmann::json::array();
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::string path = "Test/Enemy_" + std::to_string(index);
        RegisterEnemy(path, cases[index].shape);
        list.push_back(path);
    }
    // Must exist before CatalogueOf, since the templates are checked while the catalogue loads.
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = CatalogueOf({{"ObjList_Enemy_S", list}});
    // Fatal on purpose: the loop below indexes the catalogue by case number.
    ASSERT_EQ(catalogue.ObjList_Enemy_S.size(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::string path = "Test/Enemy_" + std::to_string(index);
        SCOPED_TRACE(path);
        const bool isAccepted = cases[index].fault.empty();
        if (!isAccepted) {
            EXPECT_TRUE(log.Contains("ItemResourceStorage: ObjList_Enemy_S entry " + std::to_string(index) +
                                     " skipped: " + path + ": " + cases[index].fault))
                << ::testing::PrintToString(log.Texts());
        }
        // An accepted entry carries its template's path as name; a refused one is named after the
        // list and its index, such as ObjList_Enemy_S_1.
        EXPECT_EQ(catalogue.ObjList_Enemy_S[index].name,
                  isAccepted ? path : "ObjList_Enemy_S_" + std::to_string(index));
    }
    const std::vector<std::string> texts = log.Texts();
    const auto skips = std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("ItemResourceStorage: ObjList_Enemy_S entry");
    });
    // Ten of the seventeen cases name a fault, so this number changes with the table. The loop
    // above looks only for expected lines and would not notice an extra one for an accepted
    // template.
    EXPECT_EQ(skips, 10) << "the accepted templates log nothing";
}

// An enemy placed from a refused entry would have no core to die, so its room could never be cleared.
TEST_F(EnemyTemplateCheckTest, ARefusedEntryKeepsItsPlaceButItsObjectRemovesItself) {
    RegisterEnemy("Test/Sound", {});
    RegisterEnemy("Test/NoPivot", {.hasPivot = false});
    const ItemResourceStorage& catalogue = CatalogueOf({{"ObjList_Enemy_L", {"Test/NoPivot", "Test/Sound"}}});
    ASSERT_EQ(catalogue.ObjList_Enemy_L.size(), 2u);
    // Kept switched off: a core that enabled would want the run's records, which this test has none of.
    engine::GameObject* shelf = engine::GameObject::Create("Shelf");
    shelf->SetActive(false);
    // Held through Ref because the refused object goes away during the step; the Ref then tests
    // false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> refused = engine::Instantiate(catalogue.ObjList_Enemy_L[0], shelf);
    engine::Ref<engine::GameObject> sound = engine::Instantiate(catalogue.ObjList_Enemy_L[1], shelf);
    EXPECT_EQ(refused->name(), "ObjList_Enemy_L_0");
    // The refused object still exists right after Instantiate and is removed by this step, even
    // though its parent is inactive.
    runtime.Step();
    EXPECT_FALSE(refused);
    ASSERT_TRUE(sound);
    EXPECT_NE(sound->GetComponent<EnemyBase>(), nullptr);
}

// The boss forms are created by path rather than through the catalogue, so their files are checked here.
TEST_F(EnemyTemplateCheckTest, ThePlaceholderBossFormsPassTheCheck) {
    for (const char* path : {"Enemy/Boss/Boss_Area6_B", "Enemy/Boss/Boss_Area7_B"}) {
        SCOPED_TRACE(path);
        std::shared_ptr<const engine::Template> boss = engine::LoadTemplate(path);
        ASSERT_NE(boss, nullptr);
        // An empty string means no fault. The check is called directly here, so the message shows
        // up in the failure output without a log capture.
        EXPECT_EQ(FindEnemyTemplateFault(*boss), "");
    }
}

}  // namespace
}  // namespace game
