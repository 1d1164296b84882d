// The back key reaches only the target enabled last among those still enabled; hiding it hands the
// key back to the one before, and a quiet top target keeps the key from every other.
#include "game/ui/hub/BackButtonTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Notes each back handler call by its window's name.
class BackRecorder : public engine::Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    void BackButtonPush() { calls->push_back(gameObject().name()); }
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override {
        static const engine::MessageTable<BackRecorder> table{
            {"BackButtonPush", &BackRecorder::BackButtonPush}};
        return table.Dispatch(*this, method, argument);
    }
};

class BackButtonTargetTest : public HubFixture {
protected:
    BackButtonTarget* Window(const std::string& name) {
        engine::GameObject* window = engine::GameObject::Create(name);
        window->AddComponent<BackRecorder>()->calls = &calls;
        auto* target = window->AddComponent<BackButtonTarget>();
        target->SendTarget = window;
        target->SetMessage = "BackButtonPush";
        return target;
    }
    std::vector<std::string> calls;
};

TEST_F(BackButtonTargetTest, OnlyTheLastShownWindowAnswersAndHidingItPopsBack) {
    BackButtonTarget* first = Window("First");
    BackButtonTarget* second = Window("Second");
    Frames(1);
    PressBack();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"Second", "Second"}));

    second->gameObject().SetActive(false);
    PressBack();
    EXPECT_EQ(calls.back(), "First");
    EXPECT_EQ(BackButtonTarget::TargetList.size(), 1u);

    // Shown again, a window goes back on top.
    second->gameObject().SetActive(true);
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    calls.clear();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"First"}));
}

TEST_F(BackButtonTargetTest, AQuietTopTargetKeepsTheKeyFromOlderWindows) {
    Window("First");
    BackButtonTarget* top = Window("Second");
    Frames(1);
    top->BackButtonEnabled = false;
    PressBack();
    top->BackButtonEnabled = true;
    top->SetMessage.clear();
    PressBack();
    top->SetMessage = "BackButtonPush";
    BackButtonTarget::AllBackButtonEnabled = false;
    PressBack();
    EXPECT_TRUE(calls.empty());
    BackButtonTarget::AllBackButtonEnabled = true;
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"Second"}));
}

// Targets check the key in creation order: the top window here was made before the one below it,
// so the window below checks the same press after the top one has already gone.
TEST_F(BackButtonTargetTest, AWindowHiddenByItsOwnHandlerDoesNotPassThePressOn) {
    struct Hider : engine::Behaviour {
        void ObjectHide() { gameObject().SetActive(false); }
        engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override {
            static const engine::MessageTable<Hider> table{{"ObjectHide", &Hider::ObjectHide}};
            return table.Dispatch(*this, method, argument);
        }
    };
    BackButtonTarget* top = Window("Top");
    top->SetMessage = "ObjectHide";
    engine::GameObject* topObject = &top->gameObject();
    topObject->AddComponent<Hider>();
    topObject->SetActive(false);
    Window("Below");
    topObject->SetActive(true);
    Frames(1);
    PressBack();
    EXPECT_FALSE(topObject->activeSelf());
    EXPECT_TRUE(calls.empty());
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"Below"}));
}

}  // namespace
}  // namespace game
