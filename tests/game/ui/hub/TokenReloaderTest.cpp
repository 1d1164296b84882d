// The run counter panel against the run record and the heroine's maxima, every frame, with and without
// a shield label.
#include "game/ui/hub/TokenReloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/ui/hub/WindowConventions.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Fills the run record with fixed amounts so that the expected texts are plain constants. Each
// test builds its own panel with Panel() and then runs a frame, since the panel writes its labels
// as frames pass.
class TokenReloaderTest : public HubFixture {
protected:
    TokenReloaderTest() {
        // Disabled, so the component exists in the scene for its maxima while its own frame
        // updates stay out of the values set here.
        engine::GameObject::Create("Player")->AddComponent<PlayerBase>()->SetEnabled(false);
        // 100 + 2 life skill levels * 5 + 3 life levels * 10; 4 shield levels * 1.
        SkillTreeStatus::Required().SelkaSkillTree[1] = 2;
        InGameDataManager& run = record();
        run.AddLv_MaxLife = 3;
        run.AddLv_MaxShieldCount = 4;
        run.Scrap_Cursed = 321;
        run.ElementCrystal = {7, 12};
        run.Life = 90;
        run.ShieldCount = 3;
    }
    static InGameDataManager& record() { return InGameDataManager::Required(); }
    engine::Text* Label(engine::GameObject& panel, const std::string& name) {
        return AddChildWith<engine::Text>(panel, name);
    }
    // Wires the fields by hand, as a scene would. This has to be finished before the next frame,
    // when the panel first writes to them. Without a shield the label pointer is left empty, while
    // all the other fields are still set.
    TokenReloader& Panel(bool withShield) {
        engine::GameObject* panel = engine::GameObject::Create("Counters");
        auto* reloader = panel->AddComponent<TokenReloader>();
        // The order is the one the panel fills: Scrap_Cursed first, then the two entries of
        // ElementCrystal.
        for (int label = 0; label < 3; ++label) {
            reloader->TokenText.push_back(Label(*panel, "Token_" + std::to_string(label)));
        }
        reloader->LifeSlider = engine::GameObject::Create("Life", panel)->AddComponent<engine::Slider>();
        reloader->MaxLifeCount_Text = Label(*panel, "MaxLife");
        reloader->LifeCount_Text = Label(*panel, "Life");
        if (withShield) {
            reloader->ShieldCount_Text = Label(*panel, "Shield");
        }
        return *reloader;
    }
    static std::vector<std::string> Tokens(const TokenReloader& panel) {
        std::vector<std::string> texts;
        for (const auto& label : panel.TokenText) {
            texts.push_back(label->text());
        }
        return texts;
    }
};

TEST_F(TokenReloaderTest, ShowsTheRunCountersAndFollowsTheRecordNextFrame) {
    TokenReloader& panel = Panel(true);
    Frames(1);
    EXPECT_EQ(Tokens(panel), (std::vector<std::string>{"321", "7", "12"}));
    // The maximum comes from the skill tree and the run levels together: 100 + 10 + 30 = 140.
    EXPECT_EQ(panel.LifeSlider->maxValue(), 140.0f);
    EXPECT_EQ(panel.LifeSlider->value(), 90.0f);
    EXPECT_EQ(panel.MaxLifeCount_Text->text(), "140");
    EXPECT_EQ(panel.LifeCount_Text->text(), "90");
    EXPECT_EQ(panel.ShieldCount_Text->text(), "3/4");

    // Every counter changes at once and a single frame follows, so a value the panel had kept from
    // its first frame would show.
    record().Scrap_Cursed = 0;
    record().ElementCrystal = {0, 1};
    record().Life = 140;  // a full bar
    record().ShieldCount = 4;
    // Raises the maximum to 100 + 10 + 40 = 150 in the same step, so a life of 140 leaves the
    // slider ten short of its end.
    record().AddLv_MaxLife = 4;
    Frames(1);
    EXPECT_EQ(Tokens(panel), (std::vector<std::string>{"0", "0", "1"}));
    EXPECT_EQ(panel.LifeSlider->maxValue(), 150.0f);
    EXPECT_EQ(panel.LifeSlider->value(), 140.0f);
    EXPECT_EQ(panel.MaxLifeCount_Text->text(), "150");
    EXPECT_EQ(panel.LifeCount_Text->text(), "140");
    EXPECT_EQ(panel.ShieldCount_Text->text(), "4/4");
}

// The shield label is the optional one. The frame has to get past the empty pointer and still
// write the tokens and both life labels.
TEST_F(TokenReloaderTest, WithoutAShieldLabelTheOtherCountersStillUpdate) {
    TokenReloader& panel = Panel(false);
    Frames(1);
    EXPECT_EQ(Tokens(panel), (std::vector<std::string>{"321", "7", "12"}));
    EXPECT_EQ(panel.MaxLifeCount_Text->text(), "140");
    EXPECT_EQ(panel.LifeCount_Text->text(), "90");
}

}  // namespace
}  // namespace game
