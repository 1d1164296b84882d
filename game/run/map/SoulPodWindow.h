// The soul pod's dialogue: events from the soul-pod sheet, each with a speaker, a typed text and up to
// four choices, some of which trade gains for costs. While it is open play is stopped, the player's
// control is off and the battle HUD gives way to the window's own strip of currencies, shields and life.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AccessObject.h"
#include "game/ui/hub/TextAdder.h"

namespace game {

class SoulPodButton;
class GunsStatus;

class SoulPodWindow : public engine::Behaviour {
public:
    // The icons of the status strip, in `IconRect` order.
    enum StripIcon { kCrystal0Icon = 0, kCrystal1Icon = 1, kScrapIcon = 2, kLifeIcon = 3, kShieldIcon = 4 };
    static constexpr int kStripIcons = 5;

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::GameObject> ButtonRoot;
    std::shared_ptr<const engine::Template> SoulPodButton;     // carries a SoulPodButton
    std::shared_ptr<const engine::Template> ItemFlavorButton;  // carries an ItemFlavorButton
    engine::Ref<engine::GameObject> GunObjRoot;
    engine::Ref<engine::Text> EventTitleText;
    engine::Ref<TextAdder> EvemtFlavorText;
    engine::Ref<engine::Image> EventCharacterImage;
    std::vector<engine::Ref<engine::RectTransform>> BG_FrameRect;
    std::array<float, 2> BG_FrameRad{45.0f, -45.0f};
    std::vector<engine::Ref<engine::RectTransform>> IconRect;
    std::vector<engine::Ref<engine::Text>> TokenText;
    engine::Ref<engine::Slider> LifeSlider;
    engine::Ref<engine::Text> MaxLifeCount_Text;
    engine::Ref<engine::Text> LifeCount_Text;

    int NowEventID = 0;
    std::vector<int> NextEventID_List;
    std::vector<int> ButtonTextID_List;
    // The offer stores, by the index of the choice they belong to.
    std::map<int, std::vector<int>> EventItemType_Dic;
    std::map<int, std::vector<int>> EventItemID_Dic;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> EventGun_Dic;
    bool isOpen = false;
    engine::Ref<AccessObject> TargetAccessObject;

    std::string _colorRed = "<color=#ff5050>";
    std::string _colorEnd = "</color>";
    // What the last applied choice changed, one line and icon (empty where none) per effect.
    std::vector<std::string> _miniPopStringList;
    std::vector<std::string> _miniPopSpriteList;
    SELKA_FIELDS(BG_FrameRad, NowEventID, NextEventID_List, ButtonTextID_List, isOpen, _miniPopStringList,
                 _miniPopSpriteList)

    // The event flow.
    void WindowOpen(AccessObject* SetAccessObject);
    void EventList_Load(int SetEventID);
    void NextEvent(game::SoulPodButton* SetButton);
    void EventLoad_ButtonSetUp(game::SoulPodButton* SetSoulPodButton);
    void ButtonDisable(game::SoulPodButton* SetSoulPodButton);
    void ButtonDestroy();
    void GunObjDestroy();
    void StorageReset();
    void TokenReload();
    void IconSizeUpdate();
    void WindowClose();
    void StatusButtonPush();

    // The offers of the choices.
    void EventLoad_ItemSet(int SetListID);
    void EventLoad_ItemGet(int SetItemGroup);

    // The item codes.
    void GetEventItem(int SetItemType, int SetItemID, int SetItemGroup);
    void WeaponModRandomiser(int SetElement);
    static int ItemTypeCheck(int SetTypeID, int SetItemID);

    // The pair a random reward becomes for a roll of 0 to 99; the draws it needs are made here.
    static std::pair<int, int> RandomReward(int roll);

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void AddChoice(int row);
    void BuildChoiceButton(int choice);
    void AddPreviews(game::SoulPodButton& button, int choice);
    void EndEvent(bool isAccessEnabled);
    void FrameUpdate(float dt);
    void QueueStoryScene();

    // Set while the window shows for a soul pod, so that hiding it gives back only what opening took.
    bool isShown = false;
    // The story scene of the event being left waits to be played; it gives control back itself.
    bool isStorySceneQueued = false;
};

}  // namespace game
