// Applying a choice's pairs: every effect leaves its line and icon in the result lists in the order of
// application, so that the two lists stay in step and the pop-up shows what changed, in turn.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemManager.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/EventItemEffects.h"
#include "game/run/map/EventItemType.h"
#include "game/run/map/SoulPodWindow.h"

namespace game {
namespace {

constexpr engine::Vector2 kPulsedIconSize{64.0f, 64.0f};
constexpr int kNoModificationsText = 533;
constexpr int kGunNameColumn = 0;

void AppendLine(SoulPodWindow& window, const event_item::Line& line) {
    window._miniPopStringList.push_back(line.text);
    window._miniPopSpriteList.push_back(line.icon);
    if (line.pulse >= 0 && static_cast<size_t>(line.pulse) < window.IconRect.size() &&
        window.IconRect[static_cast<size_t>(line.pulse)]) {
        window.IconRect[static_cast<size_t>(line.pulse)]->SetSizeDelta(kPulsedIconSize);
    }
}

bool IsUnderHeroinesHolder(const engine::GameObject& gun, const PlayerBase& heroine) {
    for (const engine::Ref<engine::GameObject>& holder : heroine.GunHolder) {
        if (holder && gun.parent() == holder.get()) {
            return true;
        }
    }
    return false;
}

// The choice's offered gun not handed over yet: a choice offering two guns gives them in turn.
GunsStatus* OfferedGun(const SoulPodWindow& window, int choice, const PlayerBase& heroine) {
    const auto offered = window.EventGun_Dic.find(choice);
    if (offered == window.EventGun_Dic.end()) {
        return nullptr;
    }
    for (const engine::Ref<engine::GameObject>& gun : offered->second) {
        GunsStatus* status = gun && !gun->isDestroyed() ? gun->GetComponent<GunsStatus>() : nullptr;
        if (status && !IsUnderHeroinesHolder(*gun, heroine)) {
            return status;
        }
    }
    return nullptr;
}

bool IsGunCode(int code) {
    return code == EventItemCode(EventItemType::RedGun) || code == EventItemCode(EventItemType::BlueGun);
}

bool IsModRerollCode(int code) {
    return code == EventItemCode(EventItemType::RedGunModReroll) ||
           code == EventItemCode(EventItemType::BlueGunModReroll);
}

// The slot's gun is replaced as a whole: whatever the holder carried goes at the end of the frame.
std::optional<event_item::Line> HandOverGun(const SoulPodWindow& window, int code, int choice) {
    const int slot = code - EventItemCode(EventItemType::RedGun);
    PlayerBase* heroine = PlayerBase::Instance.get();
    engine::GameObject* holder = heroine ? heroine->GunHolder[static_cast<size_t>(slot)].get() : nullptr;
    GunsStatus* gun = holder ? OfferedGun(window, choice, *heroine) : nullptr;
    if (!gun) {
        engine::Log::Warning("SoulPodWindow: no offered gun for choice " + IntegerText(choice) +
                             " or no gun holder; the heroine keeps her gun");
        return std::nullopt;
    }
    engine::DestroyChildren(holder);
    gun->transform().SetParent(&holder->transform(), false);
    heroine->GunsStatus[static_cast<size_t>(slot)] = gun;
    return event_item::Line{
        event_item::GainedPrefix() +
            ExcelSheetManager::Required().GetGunName(slot, gun->GunID, kGunNameColumn, gun->UpgradeLv),
        {},
        event_item::kNoPulse};
}

}  // namespace

void SoulPodWindow::GetEventItem(int SetItemType, int SetItemID, int SetItemGroup) {
    if (IsModRerollCode(SetItemType)) {
        WeaponModRandomiser(SetItemType - EventItemCode(EventItemType::RedGunModReroll));
        return;
    }
    const std::optional<event_item::Line> line =
        IsGunCode(SetItemType) ? HandOverGun(*this, SetItemType, SetItemGroup)
                               : event_item::Apply({_colorRed, _colorEnd}, SetItemType, SetItemID);
    if (line) {
        AppendLine(*this, *line);
    }
}

// The draws start from an empty list, so a new set may repeat mods the gun had before. Once a draw
// finds no mod left to give, none of the later ones can: the gun keeps the mods drawn so far, rather
// than a mod id that names no mod.
void SoulPodWindow::WeaponModRandomiser(int SetElement) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    GunsStatus* gun = heroine && (SetElement == 0 || SetElement == 1)
                          ? heroine->GunsStatus[static_cast<size_t>(SetElement)].get()
                          : nullptr;
    if (!gun) {
        engine::Log::Warning("SoulPodWindow: no gun of element " + IntegerText(SetElement) + " to reroll");
        return;
    }
    const std::string icon =
        event_item::ItemIcon(FixedIconOf(EventItemCode(EventItemType::RedGunModReroll) + SetElement));
    const size_t count = gun->GunMods.size();
    gun->GunMods.clear();
    for (size_t draw = 0; draw < count; ++draw) {
        const int mod = ItemManager::Required().GetGunModAdd(*gun);
        if (mod == ItemManager::kNoItem) {
            break;
        }
        gun->GunMods.push_back(mod);
        gun->ActiveGunMods_Reload();
        AppendLine(*this,
                   {ExcelSheetManager::Required().GetGunModText(mod, false), icon, event_item::kNoPulse});
    }
    if (count == 0) {
        AppendLine(*this, {event_item::Text(kNoModificationsText), icon, event_item::kNoPulse});
    }
}

int SoulPodWindow::ItemTypeCheck(int SetTypeID, int SetItemID) {
    return SetItemID == kNoItemLeft ? EventItemCode(EventItemType::Scrap_Cursed) : SetTypeID;
}

}  // namespace game
