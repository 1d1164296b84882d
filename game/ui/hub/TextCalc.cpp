// Both texts share the attack, critical and debuff lines; only a gun adds element use and recast.
#include "game/ui/hub/TextCalc.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GunModsStatus.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/TextNumbers.h"

namespace game {

using namespace engine;

namespace {

constexpr int kAttackLabel = 30;
constexpr int kCriticalRateLabel = 31;
constexpr int kCriticalDamageLabel = 32;
constexpr int kDebuffLabel = 33;
constexpr int kElementUseLabel = 34;
constexpr int kRecastLabel = 35;

std::string Label(int TextID) {
    return ExcelSheetManager::Required().LanguageTextSearch(TextID, false);
}

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

// An attack of 12, a bomb attack of 30 and 3 shots read as 12(30)x3 after the label. The attacks
// and the shot count come from the caller because guns and chips work them out differently; the
// other values are taken from status as stored.
void AppendShotLines(std::string& text, int attack, int bombAttack, int shots, const GunsStatus& status) {
    AppendLine(text, Label(kAttackLabel) + IntegerText(attack) + "(" + IntegerText(bombAttack) + ")" + "x" +
                         IntegerText(shots));
    AppendLine(text, Label(kCriticalRateLabel) + DecimalText(status.CriticalPer) + "%");
    AppendLine(text, Label(kCriticalDamageLabel) + DecimalText(status.CriticalDamage));
    AppendLine(text, Label(kDebuffLabel) + DecimalText(status.ElementDebuffPer) + "%" + "(" +
                         DecimalText(status.ElementDebuffPer_Bomb) + "%" + ")");
}

// Single precision throughout, as the gun detail window computes it.
int UpgradedAttack(int attack, int UpgradeLv) {
    // With 25 percent per level and level 2 the scale is 1.5, so an attack of 15 becomes 22.5 and
    // is shown as 22. Level 0 gives a scale of 1.
    float scale = GunModsStatus::UpgradeLvAttackPer * static_cast<float>(UpgradeLv) * 0.01f + 1.0f;
    return static_cast<int>(std::floor(scale * static_cast<float>(attack)));
}

const Template* CatalogueGun(int SetTypeID, int SetItemID) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    // Tested before the list is chosen, since the choice below would take every type other than 0
    // for blue.
    if (SetTypeID != 0 && SetTypeID != 1) {
        return nullptr;
    }
    const std::vector<Template>& guns = SetTypeID == 0 ? catalogue.ObjList_RedGun : catalogue.ObjList_BlueGun;
    if (SetItemID < 0 || SetItemID >= static_cast<int>(guns.size())) {
        return nullptr;
    }
    return &guns[static_cast<size_t>(SetItemID)];
}

std::string GunStatusLines(const GunsStatus& status) {
    std::string text;
    // The shot count is the burst count alone, whereas a chip multiplies it by the green gun's
    // MaxShotCount.
    AppendShotLines(text, UpgradedAttack(status.Attack, status.UpgradeLv),
                    UpgradedAttack(status.BombAttack, status.UpgradeLv), status.BurstShotCount, status);
    AppendLine(text, Label(kElementUseLabel) + DecimalText(status.UseElementPoint));
    AppendLine(text, Label(kRecastLabel) + DecimalText(status.ShotRecast));
    return text;
}

}  // namespace

std::string TextCalc::GetZorizaChipText(int SetItemID, const GunsStatus& SetStatus,
                                        const GreenGun& SetGreenGun) {
    // The string is shared and still holds the previous chip's text, so it is emptied before
    // anything is added.
    builder.clear();
    builder += ExcelSheetManager::Required().GetChipText(SetItemID, 1);
    if (SetStatus.shottype == GunsStatus::ShotType::None) {
        builder += "\n\n";
        // The attacks go in without the upgrade scale. A MaxShotCount of 4 with bursts of 3 is
        // shown as x12.
        AppendShotLines(builder, SetStatus.Attack, SetStatus.BombAttack,
                        SetGreenGun.MaxShotCount * SetStatus.BurstShotCount, SetStatus);
    }
    return builder;
}

std::string TextCalc::GetGunStatusText(int SetTypeID, int SetItemID) {
    const Template* gun = CatalogueGun(SetTypeID, SetItemID);
    if (!gun) {
        Log::Warning("TextCalc: no catalogue gun " + std::to_string(SetItemID) + " of type " +
                     std::to_string(SetTypeID));
        return {};
    }
    // The stats are read from a copy built under an inactive holder, so none of its components runs.
    GameObject* holder = GameObject::Create("TextCalc_GunProbe");
    // The holder has to be inactive before the copy is made under it; switching it off afterwards
    // would let the copy's components wake first.
    holder->SetActive(false);
    GameObject* probe = Instantiate(*gun, holder);
    // A failed copy or a template without GunsStatus ends in an empty text, as an unknown gun
    // does, but with no log line here.
    const GunsStatus* status = probe ? probe->GetComponent<GunsStatus>() : nullptr;
    std::string text = status ? GunStatusLines(*status) : std::string();
    // The probe is a child of the holder and goes with it, whether or not a status was found. The
    // text is already a string of its own by then, so nothing returned refers to the probe.
    Destroy(holder);
    return text;
}

}  // namespace game
