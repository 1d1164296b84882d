// Template files read from a small fixture tree: the built tree, inheritance with overrides, and each
// refusal with its exact line, after which nothing is registered.
#include "engine/assets/TemplateLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/ResourceField.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The defaults 0, 1.0 and empty differ from the values the fixtures give, so a field that was not
// filled in shows up. Only fields listed in SELKA_FIELDS can be named by a file.
class LoaderStats : public Behaviour {
public:
    int Attack = 0;
    float Rate = 1.0f;
    std::string Label;

    SELKA_FIELDS(Attack, Rate, Label)
};

// Has no fields: its mere presence shows which object a component was added to.
class LoaderMarker : public Component {};

// The one component here whose field holds a template, so a file can name another file through it.
// ResourceField.h supplies the reading of a path into the pointer.
class LoaderSpawner : public Component {
public:
    std::shared_ptr<const Template> Spawn;

    SELKA_FIELDS(Spawn)
};

class TemplateLoaderTest : public ::testing::Test {
protected:
    // A file's component types are looked up by these names, so they have to be registered before
    // a load. The near miss LoaderStat in one of the refused files matches none of them.
    void SetUp() override {
        Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "tests/engine/assets/fixtures");
        ComponentRegistry::Register<LoaderStats>("LoaderStats");
        ComponentRegistry::Register<LoaderMarker>("LoaderMarker");
        ComponentRegistry::Register<LoaderSpawner>("LoaderSpawner");
    }

    // Loads the file, then builds an object from the registered template. A failed load is
    // recorded without stopping the test and ends in null, which is why callers assert the result
    // before using it.
    GameObject* Load(const std::string& path) {
        EXPECT_TRUE(LoadTemplateFile(path));
        auto loaded = Resources::Load<Template>(path);
        return loaded ? Instantiate(*loaded) : nullptr;
    }

    Runtime runtime;
};

// Lists direct children in order. A grandchild such as Lens appears only when its own parent,
// Sight, is passed in.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const GameObject* child : object.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Components merge by type and children by addition: Attack 12 replaces the base's 3, Rate and
// Label come through untouched, and Sight follows the Muzzle that the base already has.
TEST_F(TemplateLoaderTest, InheritingFileOverridesItsBaseAndAddsToIt) {
    GameObject* gun = Load("Templates/Red_0");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->name(), "RedGun_00");
    EXPECT_EQ(gun->tag(), "Gun");
    EXPECT_EQ(gun->layer(), 9);
    // One LoaderStats: the base's values with this file's Attack on top.
    ASSERT_EQ(gun->GetComponents<LoaderStats>().size(), 1u);
    const LoaderStats& stats = *gun->GetComponent<LoaderStats>();
    EXPECT_EQ(stats.Attack, 12);
    EXPECT_FLOAT_EQ(stats.Rate, 0.25f);
    EXPECT_EQ(stats.Label, "base");
    EXPECT_NE(gun->GetComponent<LoaderMarker>(), nullptr);

    ASSERT_EQ(ChildNames(*gun), (std::vector<std::string>{"Muzzle", "Sight"}));
    const GameObject& muzzle = *gun->children()[0];
    EXPECT_EQ(muzzle.tag(), "Muzzle");
    EXPECT_NE(muzzle.GetComponent<LoaderMarker>(), nullptr);
    const GameObject& sight = *gun->children()[1];
    // The inactive flag belongs to the child alone; the root above it stays active.
    EXPECT_FALSE(sight.activeSelf());
    EXPECT_TRUE(gun->activeSelf());
    ASSERT_EQ(ChildNames(sight), (std::vector<std::string>{"Lens"}));
    EXPECT_EQ(sight.children()[0]->layer(), 3);
    EXPECT_EQ(sight.children()[0]->tag(), "Untagged");
}

TEST_F(TemplateLoaderTest, BaseIsUnchangedByItsHeirs) {
    // The heir is loaded first on purpose. If merging wrote into the base's own data, the base
    // would then show Attack 12, a marker and a Sight child.
    ASSERT_NE(Load("Templates/Red_0"), nullptr);
    GameObject* base = Load("Templates/Base");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->name(), "Base");
    EXPECT_EQ(base->layer(), 8);
    EXPECT_EQ(base->GetComponent<LoaderStats>()->Attack, 3);
    EXPECT_EQ(base->GetComponent<LoaderMarker>(), nullptr);
    EXPECT_EQ(ChildNames(*base), (std::vector<std::string>{"Muzzle"}));
}

TEST_F(TemplateLoaderTest, AnEmptyFileIsAnObjectNamedAfterIt) {
    GameObject* plain = Load("Templates/Plain");
    ASSERT_NE(plain, nullptr);
    // With no name given, the last part of the path becomes the name; tag, layer and active state
    // keep their defaults.
    EXPECT_EQ(plain->name(), "Plain");
    EXPECT_EQ(plain->tag(), "Untagged");
    EXPECT_EQ(plain->layer(), 0);
    EXPECT_TRUE(plain->activeSelf());
}

// Inheriting the same base twice in one tree is no cycle.
TEST_F(TemplateLoaderTest, ABaseInheritedTwiceInOneTreeIsNoCycle) {
    GameObject* diamond = Load("Templates/Diamond");
    ASSERT_NE(diamond, nullptr);
    ASSERT_EQ(ChildNames(*diamond), (std::vector<std::string>{"Muzzle", "Spare"}));
    // The root and Spare both have a Muzzle of their own, so the base was applied at both places.
    // A cycle is a file met again while it is still being resolved, not one used a second time
    // after it has finished.
    const GameObject& spare = *diamond->children()[1];
    EXPECT_EQ(spare.tag(), "Gun");
    EXPECT_EQ(spare.GetComponent<LoaderStats>()->Attack, 3);
    EXPECT_EQ(ChildNames(spare), (std::vector<std::string>{"Muzzle"}));
}

TEST_F(TemplateLoaderTest, RefusedFilesLogOneLineNamingFileAndKeyAndRegisterNothing) {
    struct Case {
        const char* path;
        const char* line;
    };
    // A line reads file, key path, reason, with list positions counted from 0. Where no key is to
    // blame, as with an absent file, the key is the word file. A failure in a base is nested
    // behind inherit: BadBase's line is its own name, then inherit, then the complete line that
    // UnknownField gives when loaded directly.
    const Case cases[] = {
        {"Templates/Bad/UnknownField",
         "Templates/Bad/UnknownField.json: components[0].fields.Atack: LoaderStats has no field Atack"},
        {"Templates/Bad/UnknownType",
         "Templates/Bad/UnknownType.json: components[1].type: no component type LoaderStat"},
        {"Templates/Bad/WrongType",
         "Templates/Bad/WrongType.json: children[0].components[0].fields.Rate: LoaderStats.Rate does not "
         "take \"fast\""},
        {"Templates/Bad/UnknownKey", "Templates/Bad/UnknownKey.json: layr: unknown key"},
        {"Templates/Bad/WrongActive", "Templates/Bad/WrongActive.json: active: not a bool"},
        {"Templates/Bad/NotJson", "Templates/Bad/NotJson.json: file: not a JSON object"},
        {"Templates/Bad/Absent", "Templates/Bad/Absent.json: file: no such template file"},
        {"Templates/Bad/MissingBase",
         "Templates/Bad/MissingBase.json: inherit: Templates/Bad/Missing.json: file: no such template file"},
        {"Templates/Bad/BadBase",
         "Templates/Bad/BadBase.json: inherit: Templates/Bad/UnknownField.json: components[0].fields.Atack: "
         "LoaderStats has no field Atack"},
        {"Templates/Bad/CycleA",
         "Templates/Bad/CycleA.json: inherit: Templates/Bad/CycleB.json: inherit: inherit cycle through "
         "Templates/Bad/CycleA.json"},
        {"Templates/Bad/Self",
         "Templates/Bad/Self.json: inherit: inherit cycle through Templates/Bad/Self.json"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // A new capture for each case keeps lines from earlier cases out. Comparing with a
        // one-element list also fails if the base's error is logged a second time on its own.
        LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(LoadTemplateFile(test.path));
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{test.line}));
        // Null here means that nothing half-built was left under the path.
        EXPECT_EQ(Resources::Load<Template>(test.path), nullptr);
    }
}

// A field naming a template loads that file while the naming file is still being read, so a file that
// names itself must be refused rather than read again without end.
TEST_F(TemplateLoaderTest, AFileNamingItselfThroughAFieldIsRefused) {
    LogCapture log(LogLevel::Warning);
    EXPECT_FALSE(LoadTemplateFile("Templates/Bad/NamesItself"));
    // Stops the test before front() is called on an empty list, which would be undefined. Only the
    // first line is compared, because refusing the inner read also fails the field that asked for
    // it, and that can log more.
    ASSERT_FALSE(log.Texts().empty());
    EXPECT_EQ(log.Texts().front(),
              "Templates/Bad/NamesItself.json: names itself through a template field while it loads");
    EXPECT_EQ(Resources::Load<Template>("Templates/Bad/NamesItself"), nullptr);
}

}  // namespace
}  // namespace engine
