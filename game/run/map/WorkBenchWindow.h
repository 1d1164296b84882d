// The workbench's window: the heroine's red and blue guns side by side, each with an upgrade bought
// with cursed scrap while the bench has uses left and, once the skill tree unlocks it, one mod add per
// gun. The buttons grey what cannot be bought, and each purchase checks again for itself, so a hold
// that slips past a greyed button spends nothing: no balance and no use count ever goes below 0.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindow.h"

namespace game {

class GunsStatus;

class WorkBenchWindow : public AccessPointWindow {
public:
    // Panel k shows the heroine's gun k: 0 red, 1 blue.
    static constexpr int kGunCount = 2;
    static constexpr int kDiscountCharm = 91;
    static constexpr int kDiscountMod = 113;  // percent off, while the charm is held
    static constexpr size_t kUseSkillNode = 3;
    static constexpr size_t kModAddSkillNode = 8;

    static constexpr int kUseCountText = 112;
    static constexpr int kUpgradeText = 113;
    static constexpr int kModAddText = 114;
    static constexpr int kModAddDoneText = 115;
    static constexpr int kModAddedText = 116;
    static constexpr int kUpgradedText = 117;
    static constexpr int kAttackText = 118;
    static constexpr int kNoUseLeftText = 119;

    static constexpr engine::Vector2 kTokenPopSize{96.0f, 96.0f};
    static constexpr engine::Vector2 kTokenRestSize{64.0f, 64.0f};
    static constexpr float kTokenShrinkSpeed = 50.0f;  // units per unscaled second
    static constexpr float kGreyedAlpha = 0.4f;

    template <class T>
    using PerGun = std::array<engine::Ref<T>, kGunCount>;

    engine::Ref<engine::RectTransform> TokenRect;
    PerGun<engine::CanvasGroup> Button_BaseUp_Group;
    PerGun<engine::CanvasGroup> Button_SpUp_Group;
    PerGun<engine::GameObject> Button_SpUp_Obj;
    PerGun<engine::Text> UpGradeButtonText;
    PerGun<engine::Text> ModsUpButtonText;
    std::shared_ptr<const engine::Template> GunModText_Obj;
    PerGun<engine::Text> GunName_Text;
    PerGun<engine::Image> GunImage;
    PerGun<engine::Image> RarityFrame;
    PerGun<engine::GameObject> GunContent_Obj;
    engine::Ref<engine::Text> TokenCount;
    engine::Ref<engine::Text> UseCount;

    void WindowOpen(AccessObject* SetAccessObject);
    void TokenReload();
    void ButtonReload();
    void GunReload(int SetID);
    void ModReload(int SetID);
    void ButtonPush_LvUp(int SetID);
    void ButtonPush_SpUp(int SetID);
    void GunButton_Red_Push();
    void GunButton_Blue_Push();
    void GunButton_Push_Common();
    void IconSizeUpdate();

    static int GetUpgradeCost(int UpgradeLv);
    static int GetModsUpCost();
    static float GetDiscount(float SetCost);
    static void ButtonGroupSet(engine::CanvasGroup* setcanvasgroup, bool isActive);

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Update() override { IconSizeUpdate(); }

private:
    // The heroine's gun k, or null for any other k or a gun she does not hold.
    static GunsStatus* HeldGun(int SetID);
    int UsesLeft() const;
    static bool IsModAddUnlocked();
    void ShowUpgradeButton(size_t k, const GunsStatus* gun);
    void ShowModAddButton(size_t k, const GunsStatus* gun);
    bool RefusesUpgrade(const GunsStatus* gun, int SetID) const;
    static bool RefusesModAdd(const GunsStatus* gun, int SetID);
    void OpenGunDetail(int SetID);
};

}  // namespace game
