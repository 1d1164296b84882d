#include "game/core/AccessObject.h"

namespace game {
namespace {

bool LocksGate(AccessObject::AccessType type) {
    using Type = AccessObject::AccessType;
    return type != Type::Gate && type != Type::TrashBox && type != Type::ChipSelector;
}

}  // namespace

void AccessObject::Awake() {
    if (!anim) {
        anim = GetComponent<engine::Animator>();
    }
    RerollCount = GetRerollMaxCount();
    RerollCount_Free = GetFreeRerollMaxCount();
    if (accesstype == AccessType::GunBox) {
        SetUp_GunBox(true);
    }
    if (LocksGate(accesstype) && forcesettingitem != ForceSettingItem::Zezodi) {
        isGateLock = true;
    }
}

void AccessObject::OnDestroy() {
    isGateLock = false;
}

void AccessObject::Update() {}

void AccessObject::OnPointer() {}

void AccessObject::Access() {}

void AccessObject::UseEndCheck() {}

void AccessObject::GateUnLock() {}

void AccessObject::GateLock() {}

void AccessObject::SetUp_Gate() {}

}  // namespace game
