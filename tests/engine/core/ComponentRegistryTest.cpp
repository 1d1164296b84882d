// Component types by name: creation, setting a declared field from JSON, and every refusal's reason.
#include "engine/core/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

enum class Mode { Off = 0, Slow = 1, Fast = 2 };

}  // namespace

// The specialization sits outside the unnamed namespace because it must be declared in a namespace
// that encloses the primary template.
template <>
struct FieldEnumCount<Mode> {
    // Bounds the numbers a Mode field takes to 0 up to value - 1: 2 is taken as Fast, while 3 and
    // -1 are refused. A new enumerator needs a higher count here.
    static constexpr int value = 3;
};

namespace {

// One field for each kind of value the registry is tested with. The initial values matter, as the
// refusal test compares against them to show that nothing was written.
class RegistryStats : public Behaviour {
public:
    int Attack = 1;
    float Rate = 0.5f;
    bool isLoud = false;
    std::string Label = "none";
    std::vector<int> Mods;
    Mode mode = Mode::Off;

    SELKA_FIELDS(Attack, Rate, isLoud, Label, Mods, mode)
};

class RegistryMarker : public Component {};

class ComponentRegistryTest : public ::testing::Test {
protected:
    // Types are not tied to a Runtime, so when several of these tests share a process, the same
    // type is registered again under the same name.
    void SetUp() override {
        ComponentRegistry::Register<RegistryStats>("RegistryStats");
        ComponentRegistry::Register<RegistryMarker>("RegistryMarker");
    }
    Runtime runtime;
};

TEST_F(ComponentRegistryTest, CreatesByNameAndSetsADeclaredField) {
    const ComponentType* type = ComponentRegistry::Find("RegistryStats");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "RegistryStats");
    GameObject* object = GameObject::Create("Gun");
    Component* created = type->create(*object);
    auto* stats = object->GetComponent<RegistryStats>();
    // Comparing with GetComponent shows that create attached the new component to the given
    // object, and did not just build one.
    ASSERT_EQ(created, stats);
    EXPECT_TRUE(type->setField(*stats, "Attack", 12).succeeded());
    EXPECT_TRUE(type->setField(*stats, "Mods", nlohmann::json::array({3, 4})).succeeded());
    // An enum field is set by its number, so 2 reads back as Mode::Fast.
    EXPECT_TRUE(type->setField(*stats, "mode", 2).succeeded());
    EXPECT_EQ(stats->Attack, 12);
    EXPECT_EQ(stats->Mods, (std::vector<int>{3, 4}));
    EXPECT_EQ(stats->mode, Mode::Fast);
    // A field that no call named keeps its initial value.
    EXPECT_FLOAT_EQ(stats->Rate, 0.5f);

    ASSERT_NE(ComponentRegistry::Find("RegistryMarker"), nullptr);
    ComponentRegistry::Find("RegistryMarker")->create(*object);
    EXPECT_NE(object->GetComponent<RegistryMarker>(), nullptr);
}

TEST_F(ComponentRegistryTest, UnknownNamesAreRefused) {
    EXPECT_EQ(ComponentRegistry::Find("RegistryStat"), nullptr);
    GameObject* object = GameObject::Create("Gun");
    auto* stats = object->AddComponent<RegistryStats>();
    const ComponentType& type = *ComponentRegistry::Find("RegistryStats");
    EXPECT_EQ(type.setField(*stats, "Atack", 12).reason, "RegistryStats has no field Atack");
    // checkField takes no component, so a value can be judged before there is one to write to. The
    // name differs only in case, which is enough to refuse it.
    EXPECT_EQ(type.checkField("attack", 12).reason, "RegistryStats has no field attack");
    // A type without declared fields refuses every name the same way.
    auto* marker = object->AddComponent<RegistryMarker>();
    EXPECT_EQ(ComponentRegistry::Find("RegistryMarker")->setField(*marker, "Attack", 1).reason,
              "RegistryMarker has no field Attack");
    EXPECT_EQ(stats->Attack, 1);
}

// A refused value leaves the field as it was, and the reason shows the value as the file wrote it.
TEST_F(ComponentRegistryTest, ValuesOfTheWrongTypeOrOutOfRangeAreRefusedWithTheirReason) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* reason;  // empty when taken
    };
    // Conversions are narrow. A whole number goes into a float (3 into Rate), but 1.5 does not go
    // into an int, nor true into a float, nor 1 into a bool. 2147483647 is the largest 32-bit int,
    // so one more is refused. Reasons name arrays and objects by kind instead of printing their
    // contents.
    const Case cases[] = {
        {"Attack", "12", "RegistryStats.Attack does not take \"12\""},
        {"Attack", 1.5, "RegistryStats.Attack does not take 1.5"},
        {"Attack", 2147483648u, "RegistryStats.Attack does not take 2147483648"},
        {"Attack", 2147483647, ""},
        {"Rate", true, "RegistryStats.Rate does not take true"},
        {"Rate", 3, ""},
        {"isLoud", 1, "RegistryStats.isLoud does not take 1"},
        {"Label", nlohmann::json::array({"a"}), "RegistryStats.Label does not take an array"},
        {"Mods", nlohmann::json::array({1, "2"}), "RegistryStats.Mods does not take an array"},
        {"Mods", nlohmann::json::object(), "RegistryStats.Mods does not take an object"},
        {"mode", -1, "RegistryStats.mode does not take -1"},
        {"mode", 0, ""},
        {"mode", 2, ""},
        {"mode", 3, "RegistryStats.mode does not take 3"},
        {"mode", nullptr, "RegistryStats.mode does not take null"},
    };
    const ComponentType& type = *ComponentRegistry::Find("RegistryStats");
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.field) + " = " + test.value.dump());
        auto* stats = GameObject::Create("Gun")->AddComponent<RegistryStats>();
        // Slow is neither the initial value nor a number used in the mode rows, so any stray write
        // to the field would show.
        stats->mode = Mode::Slow;
        // The check and the write must agree, giving the same reason for a refusal and an empty
        // one when the value is taken.
        EXPECT_EQ(type.checkField(test.field, test.value).reason, test.reason);
        EXPECT_EQ(type.setField(*stats, test.field, test.value).reason, test.reason);
        // Only refused rows are compared with the initial values, since a taken one such as Attack
        // = 2147483647 rightly changes its field.
        if (*test.reason != '\0') {
            EXPECT_EQ(stats->Attack, 1);
            EXPECT_FLOAT_EQ(stats->Rate, 0.5f);
            EXPECT_FALSE(stats->isLoud);
            EXPECT_EQ(stats->Label, "none");
            // Covers the row [1, "2"]: its first element would fit, but one bad element refuses
            // the whole array, so not even the 1 may be stored.
            EXPECT_TRUE(stats->Mods.empty());
            EXPECT_EQ(stats->mode, Mode::Slow);
        }
    }
}

// Component types are the program's: a new runtime keeps them, a reset of the whole process drops them.
TEST(ComponentRegistryLifetime, TypesOutliveARuntimeAndGoWithAProcessReset) {
    {
        Runtime first;
        ComponentRegistry::Register<RegistryMarker>("RegistryMarker");
    }
    {
        Runtime second;
        EXPECT_NE(ComponentRegistry::Find("RegistryMarker"), nullptr);
    }
    // Runs after both runtimes have ended, so the type's disappearance is due to the reset alone.
    ProcessState::ResetAll();
    EXPECT_EQ(ComponentRegistry::Find("RegistryMarker"), nullptr);
}

}  // namespace
}  // namespace engine
