/*
 * Runs a soul-pod conversation as a loop: loading an event fills the choice lists and offer stores
 * and builds the buttons, and a pushed button applies its offer, clears the stores and loads the
 * event it leads to. The loop ends at an end row or an unknown event, which closes the window.
 * Opening loads no event itself, so EventList_Load has to follow it. The index of a choice ties
 * everything together: it is the position in both lists, the key of the stores and the group a
 * button carries. Closing only starts the way out; play is given back in OnDisable.
 */
#include "game/run/map/SoulPodWindow.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/MainManager.h"
#include "game/run/map/SoulPodButton.h"
#include "game/run/map/SoulPodSheetRows.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr std::string_view kCharacterPath = "Sprite/Character/SoulPod/SoulPodCharacter";
// An event's own row and the four after it may hold its choices.
constexpr int kScanRows = 5;
constexpr float kFrameTurn = 90.0f;
constexpr float kFramePop = 1.5f;

void ShowBattleHud(bool shown) {
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->isViewUI = shown;
    }
}

std::string EventText(int eventId, bool isTitle) {
    return ExcelSheetManager::Required().SoulPodTextSearch(eventId, isTitle);
}

// The story events of the run's story phases and the scene that follows each.
constexpr std::array<std::pair<int, int>, 13> kStoryScenes = {{{58, 227},
                                                               {65, 256},
                                                               {72, 231},
                                                               {76, 240},
                                                               {80, 247},
                                                               {84, 260},
                                                               {88, 268},
                                                               {92, 274},
                                                               {96, 237},
                                                               {100, 245},
                                                               {104, 258},
                                                               {108, 266},
                                                               {112, 272}}};

// Event 58 gives scene 227, while an event outside the table, such as 59, gives none.
std::optional<int> StorySceneOf(int event) {
    for (auto [storyEvent, scene] : kStoryScenes) {
        if (storyEvent == event) {
            return scene;
        }
    }
    return std::nullopt;
}

}  // namespace

// When OpenWindowSteps answers false, the target, the offer stores and the HUD are left as they
// were.
void SoulPodWindow::WindowOpen(AccessObject* SetAccessObject) {
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    TargetAccessObject = SetAccessObject;
    isShown = true;
    // Left set from an earlier pod, this would keep OnDisable from giving control back.
    isStorySceneQueued = false;
    StorageReset();
    StopPlay();
    ShowBattleHud(false);
    // Choices shift these values and the frames' scale, so each opening starts them afresh.
    BG_FrameRad = {45.0f, -45.0f};
    for (const engine::Ref<engine::RectTransform>& frame : BG_FrameRect) {
        if (frame) {
            frame->transform().SetLocalScale(engine::Vector3::Zero());
        }
    }
}

// Works in two passes: the row scan records links, labels and offers, then the buttons are built
// from them. The buttons of the event before must already be gone, which NextEvent sees to.
void SoulPodWindow::EventList_Load(int SetEventID) {
    NextEventID_List.clear();
    ButtonTextID_List.clear();
    NowEventID = SetEventID;
    const SoulPodSheetParam* eventRow = soul_pod_sheet::EventRow(SetEventID);
    if (!eventRow) {
        // A pod that names no event would leave the player in a window without a way out.
        engine::Log::Error("SoulPodWindow: no soul-pod event " + std::to_string(SetEventID) +
                           "; the window closes");
        EndEvent(false);
        return;
    }
    // An event without a title keeps the speaker of the event before it, both picture and name.
    if (const std::string title = EventText(SetEventID, true); !title.empty()) {
        if (EventCharacterImage) {
            EventCharacterImage->sprite = std::string(kCharacterPath) + std::to_string(eventRow->SpriteID);
        }
        if (EventTitleText) {
            EventTitleText->SetText(title);
        }
    }
    if (EvemtFlavorText) {
        EvemtFlavorText->TextSet(EventText(SetEventID, false));
    }
    // The scan ends at the sheet's last row: an event near the end has fewer rows after it.
    const int firstRow = SetEventID - soul_pod_sheet::kFirstEventID;
    // For event 10 this covers rows 8 to 12, which are events 10 to 14. Rows with other flags are
    // passed over.
    for (int row = firstRow; row < firstRow + kScanRows; ++row) {
        const SoulPodSheetParam* param = soul_pod_sheet::Row(row);
        if (!param) {
            break;
        }
        if (param->Frag == soul_pod_sheet::kChoice) {
            AddChoice(row);
        } else if (param->Frag == soul_pod_sheet::kLastChoice) {
            AddChoice(row);
            break;
        } else if (param->Frag == soul_pod_sheet::kEnd || param->Frag == soul_pod_sheet::kEndReturn) {
            // "end_return" leaves the access object enabled, "end" disables it. The return
            // matters: a break would go on to build buttons in a window that is closing.
            EndEvent(param->Frag == soul_pod_sheet::kEndReturn);
            return;
        }
    }
    for (int choice = 0; choice < static_cast<int>(NextEventID_List.size()); ++choice) {
        BuildChoiceButton(choice);
    }
}

// The row must exist, which the scan has checked. Both lists grow together, so one index finds a
// choice's link and its label.
void SoulPodWindow::AddChoice(int row) {
    const SoulPodSheetParam& param = *soul_pod_sheet::Row(row);
    NextEventID_List.push_back(param.NextEventID_0);
    ButtonTextID_List.push_back(param.EventID);
    EventLoad_ItemSet(row);
}

void SoulPodWindow::EndEvent(bool isAccessEnabled) {
    if (TargetAccessObject) {
        TargetAccessObject->isAccessEnabled = isAccessEnabled;
    }
    WindowClose();
}

void SoulPodWindow::BuildChoiceButton(int choice) {
    if (!SoulPodButton || !ButtonRoot) {
        engine::Log::Warning("SoulPodWindow: no choice template or button root");
        return;
    }
    engine::GameObject* object = engine::Instantiate(*SoulPodButton, ButtonRoot.get());
    auto* button = object->GetComponent<game::SoulPodButton>();
    if (!button) {
        engine::Log::Warning("SoulPodWindow: the choice template carries no SoulPodButton");
        return;
    }
    const size_t index = static_cast<size_t>(choice);
    const int labelEvent = ButtonTextID_List[index];
    if (button->text) {
        button->text->SetText(EventText(labelEvent, false));
    }
    button->NextEventID = NextEventID_List[index];
    button->GetItemGroup = choice;
    const SoulPodSheetParam* labelRow = soul_pod_sheet::EventRow(labelEvent);
    // Without a row the group becomes 999, which stands for no cost, so the button stays open to a
    // push.
    button->ItemEventID = labelRow ? labelRow->ItemEventID : soul_pod_sheet::kNoOffer;
    // Needs the label, group and offer id set above, since it finds the cost through them and
    // appends it to the label.
    EventLoad_ButtonSetUp(button);
    AddPreviews(*button, choice);
}

void SoulPodWindow::NextEvent(game::SoulPodButton* SetButton) {
    if (!SetButton || !isOpen) {
        return;
    }
    // Copied out first, because ButtonDestroy takes away the button they are read from.
    const int choice = SetButton->GetItemGroup;
    const int nextEvent = SetButton->NextEventID;
    // From 45 and -45 the first choice leads to 135 and -135, the second to -45 and 45. The third
    // enlarges the frames instead, and a fourth moves nothing.
    if (choice == 0) {
        BG_FrameRad[0] += kFrameTurn;
        BG_FrameRad[1] -= kFrameTurn;
    } else if (choice == 1) {
        BG_FrameRad[0] -= kFrameTurn;
        BG_FrameRad[1] += kFrameTurn;
    } else if (choice == 2) {
        for (const engine::Ref<engine::RectTransform>& frame : BG_FrameRect) {
            if (frame) {
                frame->transform().SetLocalScale({kFramePop, kFramePop, 1.0f});
            }
        }
    }
    // The offer is applied while the stores still hold it. They are emptied before the next event
    // loads, because that event reuses the same indices from 0.
    EventLoad_ItemGet(choice);
    StorageReset();
    ButtonDestroy();
    EventList_Load(nextEvent);
}

void SoulPodWindow::ButtonDestroy() {
    engine::DestroyChildren(ButtonRoot.get());
}

void SoulPodWindow::GunObjDestroy() {
    engine::DestroyChildren(GunObjRoot.get());
}

// The stores are cleared together because codes and values are matched by position under one key;
// a leftover in one would pair with the next event's entries.
void SoulPodWindow::StorageReset() {
    EventItemType_Dic.clear();
    EventItemID_Dic.clear();
    EventGun_Dic.clear();
    GunObjDestroy();
}

// A second close is ignored, so the scene is not queued twice. Queueing comes before the close
// steps because OnDisable reads its result.
void SoulPodWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    QueueStoryScene();
    ButtonDestroy();
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

// Goes by the first event of the pod, not by the one reached: a pod that starts at 65 queues scene
// 256 whatever was chosen. No target or an empty list counts as event 0, which has no scene.
void SoulPodWindow::QueueStoryScene() {
    const int event =
        TargetAccessObject && !TargetAccessObject->EventID.empty() ? TargetAccessObject->EventID[0] : 0;
    const std::optional<int> scene = StorySceneOf(event);
    if (!scene || !MainUI_Root::Instance) {
        return;
    }
    // A scene seen before is not queued again, and then nothing would give control back but this window.
    MainUI_Root& hub = *MainUI_Root::Instance;
    // Growth of the list shows whether the scene was taken: 2 waiting before and 3 after sets the
    // flag, 2 and 2 leaves it clear.
    const size_t waiting = hub.WaitNobelID.size();
    hub.WaitNobelAdd(*scene);
    isStorySceneQueued = hub.WaitNobelID.size() > waiting;
}

void SoulPodWindow::StatusButtonPush() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->StatusOpen();
    }
}

void SoulPodWindow::Update() {
    TokenReload();
    IconSizeUpdate();
    // Unscaled time keeps the frames moving while play is stopped.
    FrameUpdate(engine::Time::unscaledDeltaTime());
}

// Also covers a disable that never went through WindowClose: buttons and stores are cleared here
// too, and with no scene queued control comes back at once.
void SoulPodWindow::OnDisable() {
    if (!isShown) {
        return;
    }
    isShown = false;
    isOpen = false;
    ButtonDestroy();
    StorageReset();
    engine::Time::SetTimeScale(1.0f);
    // The time scale is already back by now, but control and the HUD stay off, or the player could
    // act before the scene plays.
    if (isStorySceneQueued) {
        return;
    }
    if (MainManager* manager = MainManager::Instance.get()) {
        manager->isPlayerControllEnabled = true;
    }
    ShowBattleHud(true);
}

engine::MessageResult SoulPodWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // Built once, on the first message; other names are left to Dispatch.
    static const engine::MessageTable<SoulPodWindow> table{
        {"WindowClose", &SoulPodWindow::WindowClose}, {"StatusButtonPush", &SoulPodWindow::StatusButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
