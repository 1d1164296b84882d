// The catalogue's templates: every placeholder template file loads with the stats the content
// generator gives it, and the catalogue's own rules over what an entry's template says.
#include "game/core/ItemResourceStorage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/combat/player/Blue_0_BlueStandard.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/Red_BasicGun.h"

namespace game {
namespace {

using GunType = GunsStatus::GunType;
using ShotType = GunsStatus::ShotType;

// Builds a catalogue, instantiates its entries and checks what the resulting objects carry. The
// constructor sets the content root and registers the component types before any catalogue is
// made. Some tests read the placeholder content; others register their own templates and a JSON
// list in its place, to see that a refused entry becomes a default gun in the same slot. Since the
// content is read when the catalogue is created, templates, JSON and log capture have to be in
// place before Catalogue() is called.
class ItemResourceStorageTest : public ::testing::Test {
protected:
    ItemResourceStorageTest() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
    }

    // Adding the component is what reads the content, so each call builds another catalogue from
    // what is registered at that moment. A test keeps the returned reference for as long as it
    // uses the templates in it.
    const ItemResourceStorage& Catalogue() {
        return *engine::GameObject::Create("ItemResourceStorage")->AddComponent<ItemResourceStorage>();
    }

    // A member is constructed before the fixture's constructor body runs, so the runtime is
    // already alive when the content root and the component types are set, and it lasts until the
    // test ends.
    engine::Runtime runtime;
};

// The patterns of tools/generate_content.py's gun_stats, worked out here apart from the reader.
void ExpectPlaceholderStats(const GunsStatus& gun, int index, GunType type, ShotType shot, int element) {
    SCOPED_TRACE(index);
    EXPECT_EQ(gun.GunID, index);
    EXPECT_EQ(gun.guntype, type);
    EXPECT_EQ(gun.UpgradeLv, 0);
    EXPECT_TRUE(gun.GunMods.get().empty());
    EXPECT_EQ(gun.ModsAddCount, 0);
    EXPECT_EQ(gun.shottype, shot);
    // Index 3 gives 10 + 21 % 20 = 11 and index 37 gives 10 + 259 % 20 = 29. Attack stays within
    // 10 to 29 and bomb attack within 5 to 14.
    EXPECT_EQ(gun.Attack, 10 + (index * 7) % 20);
    EXPECT_EQ(gun.BombAttack, 5 + (index * 3) % 10);
    EXPECT_EQ(gun.BurstShotCount, 1 + index % 3);
    EXPECT_FLOAT_EQ(gun.CriticalPer, 5.0f);
    EXPECT_FLOAT_EQ(gun.CriticalDamage, 1.5f);
    EXPECT_FLOAT_EQ(gun.ElementDebuffPer, 10.0f);
    EXPECT_FLOAT_EQ(gun.ElementDebuffPer_Bomb, 5.0f);
    // Index 37 has remainder 1, hence 1.0 + 0.5 = 1.5. The float comparison leaves room for
    // rounding, since these sums need not hit the same bits as a decimal read from a file.
    EXPECT_FLOAT_EQ(gun.UseElementPoint, 1.0f + static_cast<float>(index % 4) * 0.5f);
    EXPECT_FLOAT_EQ(gun.ShotRecast, 0.25f + static_cast<float>(index % 5) * 0.05f);
    EXPECT_EQ(gun.BulletElement, element);
}

// The generator's chip kinds: buff chips 19 to 26 and 52 to 54, passive chips 27 to 46, 50 and 51; the
// rest shoot.
ShotType PlaceholderChipShot(int index) {
    // The groups do not overlap, so the order of the two tests is free. The gaps matter: 47 to 49
    // lie between passive groups and fall through to None.
    if ((index >= 19 && index <= 26) || (index >= 52 && index <= 54)) {
        return ShotType::Item;
    }
    if ((index >= 27 && index <= 46) || index == 50 || index == 51) {
        return ShotType::Passive;
    }
    return ShotType::None;
}

// Every template the placeholder catalogue names loads from its file, without a single refusal.
TEST_F(ItemResourceStorageTest, EveryCatalogueTemplateFileLoads) {
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = Catalogue();
    // The message part runs just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();
    const std::pair<const std::vector<engine::Template>*, size_t> lists[] = {
        {&catalogue.ObjList_RedGun, 38}, {&catalogue.ObjList_BlueGun, 38}, {&catalogue.ObjList_ZorizaTip, 69},
        {&catalogue.ObjList_MapObj, 16}, {&catalogue.ObjList_Enemy_S, 31}, {&catalogue.ObjList_Enemy_L, 17},
    };
    for (const auto& [list, size] : lists) {
        EXPECT_EQ(list->size(), size);
    }
    EXPECT_EQ(catalogue.ObjList_RedGun[0].name, "PlaceholderRedGun_00");
    EXPECT_EQ(catalogue.ObjList_Enemy_L[16].name, "PlaceholderEnemyL_16");
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_MapObj[14])->name(), "PlaceholderMapObject_14");
}

TEST_F(ItemResourceStorageTest, EveryPlaceholderGunAndChipKeepsItsStats) {
    const ItemResourceStorage& catalogue = Catalogue();
    // Assertions, because the loops below index with fixed bounds and would read past a shorter
    // list.
    ASSERT_EQ(catalogue.ObjList_RedGun.size(), 38u);
    ASSERT_EQ(catalogue.ObjList_BlueGun.size(), 38u);
    ASSERT_EQ(catalogue.ObjList_ZorizaTip.size(), 69u);
    for (int index = 0; index < 38; ++index) {
        const auto slot = static_cast<size_t>(index);
        // In the red list ids 18, 27 and 28 charge and the rest snipe; in the blue list each
        // fourth id from 3 on (3, 7, up to 35) snipes. The last argument is the element, 0, 1 or 2
        // by list.
        const bool isCharged = index == 18 || index == 27 || index == 28;
        ExpectPlaceholderStats(
            *engine::Instantiate(catalogue.ObjList_RedGun[slot])->GetComponent<GunsStatus>(), index,
            GunType::Red, isCharged ? ShotType::Charge : ShotType::Snipe, 0);
        ExpectPlaceholderStats(
            *engine::Instantiate(catalogue.ObjList_BlueGun[slot])->GetComponent<GunsStatus>(), index,
            GunType::Blue, index % 4 == 3 ? ShotType::Snipe : ShotType::Allways, 1);
    }
    for (int index = 0; index < 69; ++index) {
        engine::GameObject* chip =
            engine::Instantiate(catalogue.ObjList_ZorizaTip[static_cast<size_t>(index)]);
        ExpectPlaceholderStats(*chip->GetComponent<GunsStatus>(), index, GunType::Green,
                               PlaceholderChipShot(index), 2);
        EXPECT_EQ(chip->GetComponent<GreenGun>()->MaxShotCount, 1 + index % 3);
    }
}

// A few ids worked out by hand from the generator's formulas, as a check on the patterns above; the
// last snipe gun, the last gun and the last chip sit on the lines the files' overrides draw.
TEST_F(ItemResourceStorageTest, HandPickedIdsHaveTheirWorkedOutStats) {
    const ItemResourceStorage& catalogue = Catalogue();
    struct Case {
        const engine::Template& source;
        int attack, bombAttack, burstShotCount;
        float useElementPoint, shotRecast;
        ShotType shot;
        int element;
    };
    // Red gun 27 traced: 27 * 7 = 189 leaves 9, so attack is 19; 81 leaves 1, so bomb attack is 6;
    // 27 % 3 = 0 gives one burst shot; 27 % 4 = 3 gives 2.5; 27 % 5 = 2 gives 0.35.
    const Case cases[] = {
        {catalogue.ObjList_RedGun[3], 11, 14, 1, 2.5f, 0.4f, ShotType::Snipe, 0},
        {catalogue.ObjList_RedGun[27], 19, 6, 1, 2.5f, 0.35f, ShotType::Charge, 0},
        {catalogue.ObjList_BlueGun[35], 15, 10, 3, 2.5f, 0.25f, ShotType::Snipe, 1},
        {catalogue.ObjList_BlueGun[37], 29, 6, 2, 1.5f, 0.35f, ShotType::Allways, 1},
        {catalogue.ObjList_ZorizaTip[5], 25, 10, 3, 1.5f, 0.25f, ShotType::None, 2},
        {catalogue.ObjList_ZorizaTip[68], 26, 9, 3, 1.0f, 0.4f, ShotType::None, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.source.name);
        const GunsStatus& gun = *engine::Instantiate(test.source)->GetComponent<GunsStatus>();
        EXPECT_EQ(gun.Attack, test.attack);
        EXPECT_EQ(gun.BombAttack, test.bombAttack);
        EXPECT_EQ(gun.BurstShotCount, test.burstShotCount);
        EXPECT_FLOAT_EQ(gun.UseElementPoint, test.useElementPoint);
        EXPECT_FLOAT_EQ(gun.ShotRecast, test.shotRecast);
        EXPECT_EQ(gun.shottype, test.shot);
        EXPECT_EQ(gun.BulletElement, test.element);
        EXPECT_FLOAT_EQ(gun.CriticalDamage, 1.5f);
    }
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_ZorizaTip[5])->GetComponent<GreenGun>()->MaxShotCount, 3);
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_ZorizaTip[68])->GetComponent<GreenGun>()->MaxShotCount,
              3);
}

// A missing bullet becomes an empty name instead of being skipped, so the list keeps its length
// and positions and the comparison shows which slot is empty.
std::vector<std::string> BulletNames(const GunsStatus& gun) {
    std::vector<std::string> names;
    for (const auto& bullet : gun.Bullet) {
        names.push_back(bullet ? bullet->name : "");
    }
    return names;
}

// What a shot reaches for: the bullets by template, one pool count per bullet, a blast sound for every
// gun with a bomb bullet, the behaviour of its kind with its pool child, and for a passive chip its flag
// (the first and the last of the 22).
TEST_F(ItemResourceStorageTest, EveryGunAndShootingChipCarriesItsBulletsPoolsAndSounds) {
    const ItemResourceStorage& catalogue = Catalogue();
    using Names = std::vector<std::string>;
    struct Case {
        const engine::Template& source;
        Names bullets;
        // One count per bullet in the same order: {20, 5} gives the first bullet 20 and the second
        // 5, and a chip without bullets has an empty list.
        std::vector<int> pools;
        size_t hitSounds;
        // Chips 27 to 46 are twenty, and 50 and 51 bring the passive chips to 22, so the flags run
        // from 0 at chip 27 to 21 at chip 51.
        int buff;
    };
    const Case cases[] = {
        {catalogue.ObjList_RedGun[0], {"PlaceholderRedBullet"}, {20}, 1, GunsStatus::kNoBuff},
        {catalogue.ObjList_RedGun[13], {"PlaceholderRedBombBullet"}, {20}, 2, GunsStatus::kNoBuff},
        {catalogue.ObjList_RedGun[18],
         {"PlaceholderRedBullet", "PlaceholderRedBullet"},
         {20, 5},
         1,
         GunsStatus::kNoBuff},
        {catalogue.ObjList_RedGun[27],
         {"PlaceholderRedBombBullet", "PlaceholderRedBombBullet"},
         {20, 5},
         2,
         GunsStatus::kNoBuff},
        {catalogue.ObjList_BlueGun[14],
         {"PlaceholderBlueBullet", "PlaceholderBlueBullet"},
         {20, 5},
         1,
         GunsStatus::kNoBuff},
        {catalogue.ObjList_BlueGun[34], {"PlaceholderBlueBombBullet"}, {20}, 2, GunsStatus::kNoBuff},
        {catalogue.ObjList_ZorizaTip[18],
         {"PlaceholderGreenBullet", "PlaceholderGreenBombBullet"},
         {10, 5},
         2,
         GunsStatus::kNoBuff},
        {catalogue.ObjList_ZorizaTip[19], {}, {}, 1, GunsStatus::kNoBuff},
        {catalogue.ObjList_ZorizaTip[27], {}, {}, 1, 0},
        {catalogue.ObjList_ZorizaTip[51], {}, {}, 1, 21},
        {catalogue.ObjList_ZorizaTip[68], {"PlaceholderGreenBullet"}, {10}, 1, GunsStatus::kNoBuff},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.source.name);
        engine::GameObject* object = engine::Instantiate(test.source);
        const GunsStatus& gun = *object->GetComponent<GunsStatus>();
        EXPECT_EQ(BulletNames(gun), test.bullets);
        EXPECT_EQ(gun.BulletPoolingCount, test.pools);
        EXPECT_EQ(gun.HitSE.size(), test.hitSounds);
        EXPECT_EQ(gun.ShotSE.size(), 2u);
        EXPECT_NE(gun.LowBulletSE, nullptr);
        EXPECT_EQ(gun.BuffID, test.buff);
        // front() on an empty list would be undefined, so this one is an assertion. It also rules
        // out a second child beside the pool.
        ASSERT_EQ(object->children().size(), 1u);
        EXPECT_EQ(object->children().front()->name(), "BulletPool");
        EXPECT_NE(object->children().front()->GetComponent<GunsBulletPool>(), nullptr);
    }
    EXPECT_NE(engine::Instantiate(catalogue.ObjList_RedGun[0])->GetComponent<Red_BasicGun>(), nullptr);
    EXPECT_NE(engine::Instantiate(catalogue.ObjList_BlueGun[0])->GetComponent<Blue_0_BlueStandard>(),
              nullptr);
}

// The id is the index and the type the list's, whatever the template says; an entry without a
// usable template keeps its place and still carries the stats every caller reads.
TEST_F(ItemResourceStorageTest, EntriesCannotMoveTheirIdOrTypeAndBadEntriesKeepTheirPlace) {
    // The template claims id 9 and blue but is listed first among the red guns, so both claims
    // conflict with its place. Its attack of 4 conflicts with nothing and has to survive.
    engine::Resources::RegisterTemplate("Test/ClaimsBlueNine",
                                        {"ClaimsBlueNine", [](engine::GameObject& root) {
                                             auto* gun = root.AddComponent<GunsStatus>();
                                             gun->GunID = 9;
                                             gun->guntype = GunType::Blue;
                                             gun->Attack = 4;
                                         }});
    // An empty builder leaves the object without components, so the gun status and the chip
    // behaviour found later have to come from the catalogue.
    engine::Resources::RegisterTemplate("Test/Bare", {"Bare", {}});
    nlohmann::json file = {{"ObjList_RedGun", {"Test/ClaimsBlueNine", 7, "Test/NoSuchTemplate"}},
                           {"ObjList_ZorizaTip", {"Test/Bare"}}};
    // Registering at kContentPath makes this JSON the content the next catalogue reads, so it has
    // to happen before Catalogue() is called.
    engine::Resources::Register<engine::TextAsset>(
        ItemResourceStorage::kContentPath,
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"ItemResourceStorage", file.dump()}));
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = Catalogue();
    ASSERT_EQ(catalogue.ObjList_RedGun.size(), 3u);
    const GunsStatus& claimed = *engine::Instantiate(catalogue.ObjList_RedGun[0])->GetComponent<GunsStatus>();
    EXPECT_EQ(claimed.GunID, 0);
    EXPECT_EQ(claimed.guntype, GunType::Red);
    EXPECT_EQ(claimed.Attack, 4);
    // One component means the catalogue corrected the template's own gun; a second one would leave
    // two sets of stats on the object.
    EXPECT_EQ(claimed.gameObject().GetComponents<GunsStatus>().size(), 1u);
    // Both bad entries are still there under a name made of list and index, so the ids of later
    // entries would not shift. Attack 100 is the field's default, in contrast to the 4 above.
    for (size_t index : {1u, 2u}) {
        engine::GameObject* gun = engine::Instantiate(catalogue.ObjList_RedGun[index]);
        EXPECT_EQ(gun->name(), "ObjList_RedGun_" + std::to_string(index));
        ASSERT_NE(gun->GetComponent<GunsStatus>(), nullptr);
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->GunID, static_cast<int>(index));
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->Attack, 100);
    }
    engine::GameObject* chip = engine::Instantiate(catalogue.ObjList_ZorizaTip[0]);
    // The name Bare shows that the template itself was kept and completed, not replaced by a
    // fallback as in the red list. The shot count of 3 is the chip's default.
    EXPECT_EQ(chip->name(), "Bare");
    EXPECT_EQ(chip->GetComponent<GunsStatus>()->guntype, GunType::Green);
    EXPECT_EQ(chip->GetComponent<GreenGun>()->MaxShotCount, 3);
    EXPECT_TRUE(log.Contains("ItemResourceStorage: ObjList_RedGun entry 1 skipped: not a template path"));
    EXPECT_TRUE(
        log.Contains("ItemResourceStorage: ObjList_RedGun entry 2 skipped: no template Test/NoSuchTemplate"));
}

// The defaults describe a gun that passes the catalogue's checks. A case overrides what it needs,
// so a refusal can be traced to that change.
struct GunShape {
    std::vector<std::string> bullets{"Test/Bullet"};
    std::vector<int> pools{4};
    size_t hitSounds = 1;
    bool hasNullShotSound = false;
    bool hasPoolChild = true;
    int buff = GunsStatus::kNoBuff;
};

// The lambda captures by value because it runs later, when the template is built and the arguments
// are gone. Without hasStats the object has no BulletBase at all.
void RegisterBullet(const std::string& path, bool hasStats, int sound, BulletBase::BulletType type) {
    engine::Resources::RegisterTemplate(path, {path, [=](engine::GameObject& root) {
                                                   if (hasStats) {
                                                       auto* bullet = root.AddComponent<BulletBase>();
                                                       bullet->SoundID = sound;
                                                       bullet->bullettype = type;
                                                   }
                                               }});
}

void RegisterGun(const std::string& path, const GunShape& shape) {
    auto clip = engine::AudioClip::Silent("Clip", 100, 1, 48000);
    engine::Resources::RegisterTemplate(
        path, {path, [=](engine::GameObject& root) {
                   auto* gun = root.AddComponent<GunsStatus>();
                   gun->Attack = 7;
                   gun->ShotSE = {clip};
                   if (shape.hasNullShotSound) {
                       // The null follows one real sound, which is why the expected fault names
                       // ShotSE[1].
                       gun->ShotSE.push_back(nullptr);
                   }
                   gun->HitSE.assign(shape.hitSounds, clip);
                   for (const std::string& bullet : shape.bullets) {
                       // The bullet is looked up when the gun is built, not when it is registered,
                       // so the bullets have to be registered before the catalogue is made. An
                       // unknown path surfaces as the fault that Bullet[0] is not a template.
                       gun->Bullet.push_back(engine::Resources::Load<engine::Template>(bullet));
                   }
                   gun->BulletPoolingCount = shape.pools;
                   gun->BuffID = shape.buff;
                   if (shape.hasPoolChild) {
                       engine::GameObject::Create(GunsBulletPool::kObjectName, &root)
                           ->AddComponent<GunsBulletPool>();
                   }
               }});
}

// Each gun template reaches for what its shots use; the first thing missing refuses it with a log line
// naming it, and its entry keeps its place as a bare gun with default stats. The last passive flag (21)
// and a bomb bullet with its blast sound pass.
TEST_F(ItemResourceStorageTest, AGunTemplateMissingWhatItsShotsUseIsSkippedWithALogLine) {
    using Type = BulletBase::BulletType;
    RegisterBullet("Test/Bullet", true, 0, Type::Normal);
    // SoundID 1 needs a second hit sound. The bomb bullet below keeps SoundID 0 and still needs
    // one, because its blast plays HitSE[1].
    RegisterBullet("Test/SecondSoundBullet", true, 1, Type::Normal);
    RegisterBullet("Test/BombBullet", true, 0, Type::Bomb);
    RegisterBullet("Test/NotABullet", false, 0, Type::Normal);
    struct Case {
        GunShape shape;
        std::string fault;  // empty: accepted
    };
    // Accepted and refused shapes are paired around the limits: flag 21 passes and 22 does not,
    // and both the second-sound and the bomb bullet fail with one hit sound and pass with two. The
    // last shape has no bullets and so needs neither pool counts nor a pool child.
    const Case cases[] = {
        {{}, ""},
        {{.buff = 21}, ""},
        {{.buff = 22}, "BuffID 22 is no companion passive flag"},
        {{.hasNullShotSound = true}, "ShotSE[1] is not a sound"},
        {{.bullets = {"Test/SecondSoundBullet"}}, "Bullet[0] plays HitSE[1], past the gun's 1 hit sounds"},
        {{.bullets = {"Test/SecondSoundBullet"}, .hitSounds = 2}, ""},
        {{.bullets = {"Test/BombBullet"}}, "Bullet[0] blasts, but the gun has no blast sound HitSE[1]"},
        {{.bullets = {"Test/BombBullet"}, .hitSounds = 2}, ""},
        {{.bullets = {"Test/Bullet", "Test/Bullet"}}, "BulletPoolingCount has 1 entries for 2 bullets"},
        {{.hasPoolChild = false}, "no child BulletPool with a GunsBulletPool"},
        {{.bullets = {"Test/NoSuchBullet"}}, "Bullet[0] is not a template"},
        {{.bullets = {"Test/NotABullet"}}, "Bullet[0] has no BulletBase"},
        {{.bullets = {}, .pools = {}, .hasPoolChild = false}, ""},
    };
    nlohmann::json list = nlohmann::json::array();
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::string path = "Test/Gun_" + std::to_string(index);
        RegisterGun(path, cases[index].shape);
        list.push_back(path);
    }
    engine::Resources::Register<engine::TextAsset>(
        ItemResourceStorage::kContentPath,
        std::make_shared<const engine::TextAsset>(
            engine::TextAsset{"ItemResourceStorage", nlohmann::json{{"ObjList_RedGun", list}}.dump()}));
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = Catalogue();
    ASSERT_EQ(catalogue.ObjList_RedGun.size(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::string path = "Test/Gun_" + std::to_string(index);
        SCOPED_TRACE(path);
        const std::string skipped =
            "ItemResourceStorage: ObjList_RedGun entry " + std::to_string(index) + " skipped: " + path + ": ";
        engine::GameObject* gun = engine::Instantiate(catalogue.ObjList_RedGun[index]);
        const bool isAccepted = cases[index].fault.empty();
        if (!isAccepted) {
            EXPECT_TRUE(log.Contains(skipped + cases[index].fault)) << ::testing::PrintToString(log.Texts());
        }
        // An accepted gun keeps its template's name, which is the path here. A refused one is
        // named after list and index and has the default attack, but the GunID is the index in
        // both cases.
        EXPECT_EQ(gun->name(), isAccepted ? path : "ObjList_RedGun_" + std::to_string(index));
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->Attack, isAccepted ? 7 : 100);
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->GunID, static_cast<int>(index));
    }
    const std::vector<std::string> texts = log.Texts();
    // Counting by the prefix catches extra lines too: 13 cases minus 5 accepted leaves 8, one line
    // per refused template.
    const auto skips = std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("ItemResourceStorage: ObjList_RedGun entry");
    });
    EXPECT_EQ(skips, 8) << "the accepted templates log nothing";
}

// A template file with a stat its field refuses is refused whole, so its entry falls back to the
// gun's defaults rather than to a half-read gun.
TEST_F(ItemResourceStorageTest, ATemplateFileWithABadStatIsRefusedWhole) {
    // Attack 12 is valid and comes before the bad shottype, so a reader that kept what it had read
    // so far would leave 12 on the gun.
    engine::Resources::Register<engine::TextAsset>(
        "Test/BadStat", std::make_shared<const engine::TextAsset>(
                            engine::TextAsset{"BadStat", R"({"components": [{"type": "GunsStatus",
                                            "fields": {"Attack": 12, "shottype": 7}}]})"}));
    nlohmann::json file = {{"ObjList_BlueGun", {"Test/BadStat"}}};
    engine::Resources::Register<engine::TextAsset>(
        ItemResourceStorage::kContentPath,
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"ItemResourceStorage", file.dump()}));
    engine::LogCapture log(engine::LogLevel::Warning);
    const GunsStatus& gun =
        *engine::Instantiate(Catalogue().ObjList_BlueGun.at(0))->GetComponent<GunsStatus>();
    EXPECT_EQ(gun.Attack, 100) << "the default, not the refused file's 12";
    EXPECT_EQ(gun.guntype, GunType::Blue);
    // Two lines are expected: the loader names the file, the path to the field and the value, and
    // the catalogue then treats the refused file as a template that is not there.
    EXPECT_TRUE(log.Contains(
        "Test/BadStat.json: components[0].fields.shottype: GunsStatus.shottype does not take 7"));
    EXPECT_TRUE(
        log.Contains("ItemResourceStorage: ObjList_BlueGun entry 0 skipped: no template Test/BadStat"));
}

}  // namespace
}  // namespace game
