#include "game/core/EnemyTemplateCheck.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/TemplateProbe.h"

namespace game {
namespace {

using engine::GameObject;
using Names = EnemyBase::PartNames;

// The second form of the final boss refills from the gauge its saved count names, up to 7.
constexpr size_t kRireGaugeEntries = 8;

// A list part is numbered from 0 and ends at the first missing number.
size_t CountNumbered(const GameObject& root, const char* prefix) {
    size_t count = 0;
    while (root.FindInDescendants(prefix + std::to_string(count))) {
        ++count;
    }
    return count;
}

std::string PartsFault(const GameObject& root) {
    if (!root.FindInDescendants(Names::RadObj)) {
        return std::string("no aim pivot ") + Names::RadObj;
    }
    const size_t icons = CountNumbered(root, Names::DebuffIcon);
    if (root.FindInDescendants(Names::UI_Root) && icons != EnemyBase::kDebuffSlots) {
        return std::to_string(icons) + " debuff icons " + Names::DebuffIcon + "0.. for " +
               std::to_string(EnemyBase::kDebuffSlots) + " debuff slots";
    }
    return "";
}

std::string SpinFault(const EnemyBase& core, const GameObject& root) {
    const size_t parts = CountNumbered(root, Names::RotateObject);
    if (core.RotateObject_Speed.size() != parts) {
        return "RotateObject_Speed has " + std::to_string(core.RotateObject_Speed.size()) + " entries for " +
               std::to_string(parts) + " spinning parts " + Names::RotateObject + "0..";
    }
    return "";
}

// A break refills from the entry at the new phase, so the last gauge reached is the starting phase
// plus every extra gauge; the final boss's second form counts its gauges down from 7 instead.
std::string GaugeFault(const EnemyBase& core) {
    const bool isBoss = core.isBoss || core.bosstype != EnemyBase::BossType::None;
    if (!isBoss) {
        return "";
    }
    const size_t entries = core.ExtraLife.size();
    if (core.bosstype == EnemyBase::BossType::Rire_B) {
        return entries >= kRireGaugeEntries
                   ? ""
                   : "ExtraLife has " + std::to_string(entries) + " entries for the " +
                         std::to_string(kRireGaugeEntries) + " gauges 0 to 7";
    }
    const int reached = core.PhaseCount + core.ExtraLifeCount;
    if (reached < 0 || entries <= static_cast<size_t>(reached)) {
        return "ExtraLife has " + std::to_string(entries) + " entries for the gauges up to phase " +
               std::to_string(reached);
    }
    return "";
}

}  // namespace

std::string FindEnemyTemplateFault(const engine::Template& enemy) {
    TemplateProbe probe(enemy);
    const GameObject& root = probe.root();
    const EnemyBase* core = root.GetComponent<EnemyBase>();
    if (core == nullptr) {
        return "no EnemyBase";
    }
    for (const std::string& fault : {PartsFault(root), SpinFault(*core, root), GaugeFault(*core)}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    return "";
}

}  // namespace game
