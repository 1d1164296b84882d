// The hub builds each window once, on first use, hands back the same one while it lives and builds a
// fresh one once anything destroyed it; windows not built yet answer null with one log line.
#include "game/ui/hub/MainUI_Root.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

using MainUI_RootTest = HubFixture;

TEST_F(MainUI_RootTest, BuildsAWindowOnceAndAgainAfterItWasDestroyed) {
    EXPECT_EQ(HubChildrenNamed("MiniPopUp"), 0);
    MiniPopUp* first = hub().minipopup_p();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hub().minipopup_p(), first);
    EXPECT_EQ(HubChildrenNamed("MiniPopUp"), 1);
    EXPECT_EQ(first->gameObject().parent(), &hub().gameObject());
    // Building is not opening: the pop-up keeps its template's hidden state.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(first->isOpen);

    engine::Ref<MiniPopUp> old = first;
    engine::Destroy(&first->gameObject());
    Frames(1);
    ASSERT_FALSE(old);
    EXPECT_FALSE(hub().minipopup);
    MiniPopUp* rebuilt = hub().minipopup_p();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(hub().minipopup, rebuilt);
    EXPECT_EQ(HubChildrenNamed("MiniPopUp"), 1);
}

TEST_F(MainUI_RootTest, AWindowWithoutItsClassYetAnswersNullWithOneLogLine) {
    EXPECT_EQ(hub().achievewindow_p(), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("UI/MainUI/AchieveWindow"), std::string::npos);
    // The four rows whose template is not named after the class ask for the template's name.
    logLines.clear();
    EXPECT_EQ(hub().configwindow_p(), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("UI/MainUI/ConfigWindow_Root"), std::string::npos);
    EXPECT_TRUE(hub().gameObject().children().empty());
}

TEST_F(MainUI_RootTest, ASecondHubRemovesItselfAndTheFirstKeepsItsWindows) {
    MiniPopUp* popup = hub().minipopup_p();
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("MainUI_Root");
    second->AddComponent<MainUI_Root>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&MainUI_Root::Required(), popup->gameObject().parent()->GetComponent<MainUI_Root>());
    EXPECT_EQ(hub().minipopup_p(), popup);
}

TEST_F(MainUI_RootTest, TheLastTouchIsWhereThePointerLastWentDown) {
    EXPECT_EQ(MainUI_Root::LastTouchPos, engine::Vector2(0.0f, 0.0f));
    input->PointerDown({540.0f, 900.0f});
    Frames(1);
    input->PointerMove({700.0f, 100.0f});
    Frames(1);
    input->PointerUp({700.0f, 100.0f});
    Frames(1);
    EXPECT_EQ(MainUI_Root::LastTouchPos, engine::Vector2(540.0f, 900.0f));
}

}  // namespace
}  // namespace game
