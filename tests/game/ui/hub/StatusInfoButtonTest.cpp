// The status inspector button: the button sound first, then for a companion status the item detail
// window with that status's icon, name and description; any other sheet type gets the sound alone.
#include "game/ui/hub/StatusInfoButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Pushes an InspectorButton inside a booted hub and checks both results of a push: the clips
// started in the sound pool and the state of the hub's detail window. The constructor swaps in a
// one-clip sound list, so Playing can recognise the button sound by name. The window is reached
// through hub() and is null until a push opens it. TipsList is static, so each test sets it before
// pushing.
class InspectorButtonTest : public HubFixture {
protected:
    InspectorButtonTest() {
        SoundPool::Required().SE_List = {engine::AudioClip::Silent("Tap", 48000, 1, 48000)};
        engine::GameObject* object = engine::GameObject::Create("StatusButton");
        // The object stays inactive until both components are on it, so activation finds the
        // Button already beside the InspectorButton.
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        button = object->AddComponent<InspectorButton>();
        object->SetActive(true);
        Frames(1);
    }

    // The clips of the boot's sound player's voices playing now.
    static std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
            const auto* source = voice.GetComponent<engine::AudioSource>();
            // The active check comes first, so the source of an inactive voice is never
            // dereferenced.
            if (voice.gameObject().activeSelf() && source->clip() != nullptr) {
                playing.push_back(source->clip()->name());
            }
        });
        return playing;
    }

    // Built after the base fixture, whose runtime it needs, and before the constructor body; it is
    // also destroyed before that runtime.
    engine::AudioRuntime audio{*runtime};
    InspectorButton* button = nullptr;
};

TEST_F(InspectorButtonTest, ACompanionStatusOpensTheDetailWindowWithItsTexts) {
    FlavorWindow::TipsList = {"stale tip"};
    button->ItemID = 2;
    // Going through onClick rather than ButtonPush also proves that the component registered
    // itself with the Button.
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Playing(), std::vector<std::string>{"Tap"});
    FlavorWindow* window = hub().flavorwindow.get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOpen);
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    EXPECT_EQ(window->TitleText->text(), texts.GetZorizaStatusText(2, true));
    EXPECT_EQ(window->FlavorText->text(), texts.GetZorizaStatusText(2, false));
    // Without this, a lookup that ignored its title flag would pass both checks above.
    EXPECT_NE(window->TitleText->text(), window->FlavorText->text());
    EXPECT_EQ(window->IconImage->sprite, ItemResourceStorage::Required().ZorizaStatusIcon[2]);
    EXPECT_EQ(window->IconImage->rectTransform().sizeDelta().x, 64.0f);
    EXPECT_EQ(window->FrameImage->color.g, ColorStorage::ItemImageColor[3].g);
    EXPECT_EQ(window->windowmode, FlavorWindow::WindowMode::Basic);
    EXPECT_FALSE(window->GetButton->activeSelf());
    EXPECT_TRUE(FlavorWindow::TipsList.empty());
    EXPECT_FALSE(window->TipsObj[0]->activeSelf());
}

TEST_F(InspectorButtonTest, AnotherSheetTypeOnlyPlaysTheSound) {
    button->sheettype = static_cast<InspectorButton::SheetType>(1);
    FlavorWindow::TipsList = {"kept"};
    button->ButtonPush();
    EXPECT_EQ(Playing(), std::vector<std::string>{"Tap"});
    EXPECT_EQ(hub().flavorwindow, nullptr);
    // The surviving tip shows that the push left the window's shared state alone as well.
    EXPECT_EQ(FlavorWindow::TipsList, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace game
