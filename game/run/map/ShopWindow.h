// The shop of a room: eight priced slots of its access point's stock, each shown in a confirmation pane
// and bought there for cursed scrap, and a reroll of the whole stock for a free reroll or unstable
// cores. The stock, its sold marks and the reroll counters stay the access point's, so a shop closed
// and opened again shows what it showed. Buying and rerolling are hold-to-confirm buttons.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindow.h"

namespace game {

class ShopButton;

class ShopWindow : public AccessPointWindow {
public:
    static constexpr int ShopItemCount = 8;
    static constexpr int kSoldOutAchievement = 59;
    static constexpr int kShieldRefillCharm = 85;
    static constexpr engine::Vector2 kTokenPopSize{96.0f, 96.0f};
    static constexpr engine::Vector2 kTokenRestSize{64.0f, 64.0f};
    static constexpr float kTokenShrinkSpeed = 50.0f;  // units per unscaled second

    std::shared_ptr<const engine::Template> ShopButtonObj;
    engine::Ref<engine::GameObject> ButtonRoot;
    engine::Ref<engine::Text> ScrapCountText;
    engine::Ref<engine::RectTransform> TokenRect;

    engine::Ref<engine::GameObject> CheckWindowRoot;
    engine::Ref<engine::Animator> Check_Anim;
    engine::Ref<engine::CanvasGroup> Check_CanvasGroup;
    engine::Ref<engine::Image> Check_ItemImage;
    engine::Ref<engine::Image> Check_RarityImage;
    engine::Ref<engine::Text> Check_ItemTypeText;
    engine::Ref<engine::Text> Check_ItemNameText;
    engine::Ref<engine::Text> Check_ItemFlavorText;
    engine::Ref<engine::Text> Check_PriceText;
    bool Check_isOpen = false;

    engine::Ref<engine::GameObject> RerollButton;
    engine::Ref<engine::PixelDissolve> Effect;
    engine::Ref<engine::CanvasGroup> RerollButtonCanvasGroup;
    engine::Ref<engine::Text> RerollCountText;
    engine::Ref<engine::Text> RerollCostText;
    engine::Ref<engine::Image> RerollIconImage;
    engine::Ref<engine::GameObject> AdButton;

    int LastSelectedListID = 0;

    void WindowOpen(AccessObject* SetAccessObject);
    void ShopButtonInstant();
    void ShopButtonDestroy();
    void ItemButtonPush(int SetListID);
    void BuyComfirm();
    void CheckWindowClose();
    void SoldOutReload();
    void ScrapCountReload();
    void RerollButtonReload();
    void RerollButtonPush();
    void RerollSubmit();
    void IconSizeUpdate();

    // The slot buttons in slot order.
    std::vector<ShopButton*> SlotButtons() const;

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Update() override;
    void OnWindowClosed() override;

private:
    void PaneFill(const AccessObject& shop, int slot);
};

}  // namespace game
