// Fields declared once by member name: a visitor sees every declared member under its own spelling,
// in declaration order, through a const object as well; one field can be visited by its exact name.
#include "engine/core/Fields.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

class Sample {
public:
    int Life = 3;
    int LifeMax = 10;
    float moveSpeed = 1.5f;
    std::string name = "drone";
    int notDeclared = 7;

    SELKA_FIELDS(Life, LifeMax, moveSpeed, name, hidden);

    const int& Hidden() const { return hidden; }

private:
    int hidden = 4;
};

using Visit = std::pair<std::string, const void*>;

// Records each visited name with the address of the member it came with.
struct VisitRecorder {
    std::vector<Visit> visits;

    template <class T>
    void operator()(const char* name, T& field) {
        visits.emplace_back(name, &field);
    }
};

TEST(Fields, EveryDeclaredMemberIsVisitedUnderItsOwnNameInOrder) {
    Sample sample;
    const std::vector<Visit> expected = {{"Life", &sample.Life},
                                         {"LifeMax", &sample.LifeMax},
                                         {"moveSpeed", &sample.moveSpeed},
                                         {"name", &sample.name},
                                         {"hidden", &sample.Hidden()}};
    VisitRecorder recorder;
    Sample::Fields(sample, recorder);
    EXPECT_EQ(recorder.visits, expected)
        << "a private member may be declared too; an undeclared one is not seen";

    VisitRecorder constRecorder;
    const Sample& readOnly = sample;
    Sample::Fields(readOnly, constRecorder);
    EXPECT_EQ(constRecorder.visits, recorder.visits);
}

TEST(Fields, OneFieldIsVisitedByItsExactNameOnly) {
    struct Case {
        const char* name;
        bool found;
        int life;
        int lifeMax;
        int hidden;
    };
    const Case cases[] = {
        {"Life", true, 99, 10, 4},    // also the start of a longer name
        {"LifeMax", true, 3, 99, 4},  // the longer name, not its prefix
        {"hidden", true, 3, 10, 99},  // private
        {"LifeMa", false, 3, 10, 4},  // a prefix of a name is no name
        {"life", false, 3, 10, 4},    // names are case-sensitive
        {"notDeclared", false, 3, 10, 4}, {"", false, 3, 10, 4},
    };
    for (const Case& lookup : cases) {
        Sample sample;
        std::vector<std::string> visited;
        bool found = VisitField(sample, lookup.name, [&visited](const char* name, auto& field) {
            visited.push_back(name);
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) {
                field = 99;
            }
        });
        EXPECT_EQ(found, lookup.found) << lookup.name;
        EXPECT_EQ(visited, lookup.found ? std::vector<std::string>{lookup.name} : std::vector<std::string>{})
            << lookup.name;
        EXPECT_EQ(sample.Life, lookup.life) << lookup.name;
        EXPECT_EQ(sample.LifeMax, lookup.lifeMax) << lookup.name;
        EXPECT_EQ(sample.Hidden(), lookup.hidden) << lookup.name;
        EXPECT_EQ(sample.notDeclared, 7) << lookup.name;
    }
}

TEST(Fields, AReadOnlyObjectIsVisitedByNameWithoutChange) {
    const Sample sample;
    float seen = 0.0f;
    EXPECT_TRUE(VisitField(sample, "moveSpeed", [&seen](const char*, const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, float>) {
            seen = field;
        }
    }));
    EXPECT_EQ(seen, 1.5f);
}

}  // namespace
}  // namespace engine
