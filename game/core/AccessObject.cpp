// An access object's life in its room: its set-up by kind, the gate lock it takes and gives back, the
// label and open look while the heroine stands on it, the step that re-enables it once she has left,
// and its idle sparkles. What a use does is in AccessObject_Access.cpp.
#include "game/core/AccessObject.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

constexpr int kChipSelectorTutorial = 13;
// Its level adds one upgrade to every workbench.
constexpr size_t kWorkBenchSkillNode = 3;
constexpr std::string_view kSoulPodCharacterPath = "Sprite/Character/SoulPod/SoulPodCharacter";

constexpr float kSparkleIntervalSeconds = 0.1f;
constexpr int kSparkleSystem = 1;
constexpr float kSparkleSize = 0.12f;
// Palette entries of Element_ExplosionColorList_1.
constexpr int kRedSparkle = 0;
constexpr int kGreenSparkle = 2;
constexpr int kMagentaSparkle = 3;
constexpr int kAnyOfTwoSparkles = 2;
constexpr int kAnyOfFourSparkles = 4;

template <class Part>
Part* ChildPart(const engine::GameObject& root, std::string_view path) {
    // A path that leads nowhere gives null, which leaves the field unset; the code that uses these
    // parts tests for that.
    engine::Transform* child = root.transform().Find(path);
    return child ? child->gameObject().GetComponent<Part>() : nullptr;
}

engine::GameObject* Child(const engine::GameObject& root, std::string_view path) {
    engine::Transform* child = root.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

// The children named prefix + 0, prefix + 1, ... up to the first number missing.
std::vector<engine::Ref<engine::GameObject>> NumberedChildren(const engine::GameObject& root,
                                                              const std::string& prefix) {
    std::vector<engine::Ref<engine::GameObject>> found;
    // The size of the list doubles as the next number to look for. With children 0, 1 and 3 the
    // search ends at 2 and returns two entries.
    while (engine::GameObject* child = Child(root, prefix + std::to_string(found.size()))) {
        found.emplace_back(child);
    }
    return found;
}

}  // namespace

engine::Ref<AccessObject>& AccessObject::GateLockSetter() {
    // It has the same lifetime as the lock flag in the header, so a new runtime starts with
    // neither a lock nor a setter.
    static engine::ProcessLocal<engine::Ref<AccessObject>> setter(engine::ProcessState::Lifetime::Runtime);
    return setter.Get();
}

void AccessObject::Start() {
    // Wiring comes first, because the set-up below already uses the canvas and the entries of
    // AddObject.
    WireNamedChildren();
    if (canvas) {
        canvas->worldCamera = engine::Camera::main();
    }
    RerollCount = GetRerollMaxCount();
    RerollCount_Free = GetFreeRerollMaxCount();
    // The lock is taken only after the set-up has run, and only for the kinds that answer true.
    if (SetUpByKind()) {
        GateLock();
    }
}

// A template states its parts as children named after the fields they fill; a builder that wired a
// field itself keeps its own.
void AccessObject::WireNamedChildren() {
    const engine::GameObject& root = gameObject();
    if (!anim) {
        anim = GetComponent<engine::Animator>();
    }
    if (!canvas) {
        canvas = ChildPart<engine::Canvas>(root, "canvas");
    }
    if (!PopUpText) {
        PopUpText = ChildPart<engine::Text>(root, "canvas/PopUpText");
    }
    if (!ItemSprite) {
        ItemSprite = ChildPart<engine::SpriteRenderer>(root, "ItemSprite");
    }
    if (!StorageRoot) {
        StorageRoot = Child(root, "StorageRoot");
    }
    if (!ParticleTargetObj) {
        ParticleTargetObj = Child(root, "ParticleTargetObj");
    }
    // A list is filled only when it is entirely empty; one that a builder filled in part is not
    // completed from the children.
    if (StorageList.empty()) {
        StorageList = NumberedChildren(root, "StorageList_");
    }
    if (AddObject.empty()) {
        AddObject = NumberedChildren(root, "AddObject_");
    }
}

bool AccessObject::SetUpByKind() {
    switch (accesstype) {
        case AccessType::GunBox:
            SetUp_GunBox(true);
            return true;
        case AccessType::Gate:
        case AccessType::TrashBox:
            isAccessEnabled = true;
            return false;
        case AccessType::ChipSelector:
            // Access is not enabled here. The first Update without the heroine on the object does
            // it through ExitPointer.
            MainUI_Root::Required().WaitTutorialAdd(kChipSelectorTutorial);
            return false;
        case AccessType::Shop:
            SetUp_Shop(false);
            return true;
        case AccessType::SoulPod:
            isAccessEnabled = true;
            // An empty list from the object's data would make entry 0 invalid, so it is grown to
            // one entry; longer lists keep their other entries.
            EventID.resize(std::max<size_t>(EventID.size(), 1));
            EventID[0] = MainManager::GetStageEventID();
            ShowSoulPodCharacter();
            return true;
        case AccessType::WorkBench:
            isAccessEnabled = true;
            // An untrained node still leaves one upgrade, and level 2 gives three.
            UseCount = SkillTreeStatus::Required().CommonSkillTree[kWorkBenchSkillNode] + 1;
            return true;
        case AccessType::MedicalStand:
            isAccessEnabled = true;
            return true;
        case AccessType::SelkaCharm:
        case AccessType::ZorizaChip:
            SetUp_CharmBox();
            return true;
    }
    // Reached only by a value outside the enumeration; such an object locks the gate as well.
    return true;
}

void AccessObject::ShowSoulPodCharacter() {
    const SoulPodSheetParam* row = ExcelSheetManager::Required().soulpodsheet.RowOf(EventID[0]);
    engine::SpriteRenderer* sprite =
        !AddObject.empty() && AddObject[0] ? AddObject[0]->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A missing row or sprite costs only the picture: the pod stays usable and still locks the
    // gate.
    if (!row || !sprite) {
        engine::Log::Warning("AccessObject: no character shown for soul-pod event " +
                             std::to_string(EventID[0]));
        return;
    }
    // The number is appended directly to the path, so a SpriteID of 4 ends it in
    // SoulPodCharacter4.
    sprite->sprite = std::string(kSoulPodCharacterPath) + std::to_string(row->SpriteID);
}

void AccessObject::GateLock() {
    // Such an object neither closes the gate nor becomes the setter; a lock taken by another
    // object stays as it is.
    if (forcesettingitem == ForceSettingItem::Zezodi) {
        return;
    }
    // Flag and setter have to change together, because OnDestroy decides by the setter whether the
    // flag may be cleared. When several objects lock, the last one becomes the setter.
    isGateLock = true;
    GateLockSetter() = this;
}

void AccessObject::SetUp_Gate() {
    isAccessEnabled = true;
}

// A room replaced by the next one goes at the end of a frame, possibly after the new room has locked
// its gate: the old room's objects must not open the new room's gate on their way out.
void AccessObject::OnDestroy() {
    const AccessObject* setter = GateLockSetter().get();
    // The lock is cleared when the setter is gone, is this object, or sits on a destroyed game
    // object. If box A of the old room ends after box B of the new one has locked, the setter is
    // B, still alive, and the lock stays.
    if (!setter || setter == this || setter->gameObject().isDestroyed()) {
        isGateLock = false;
    }
}

void AccessObject::Update() {
    IdleSparkles();
    // OnPointer raises the flag and each Update consumes it, so the heroine has to report again
    // every frame. ExitPointer therefore runs in every frame without her, not just once as she
    // leaves, and whatever is added there must bear repeating.
    if (!isPointerOn) {
        ExitPointer();
    }
    isPointerOn = false;
}

void AccessObject::OnPointer() {
    isPointerOn = true;
    // The label follows isAccessEnabled, so it disappears as soon as a use switches access off,
    // even while she still stands here.
    SetLabelShown(isAccessEnabled);
    if (accesstype == AccessType::GunBox && PopUpText) {
        // The name is looked up again each frame, so after a swap the label shows the gun that is
        // now in the box.
        PopUpText->SetText(ExcelSheetManager::Required().GetGunName(Element, ItemID, 0, 0));
    }
    if (accesstype != AccessType::Gate && accesstype != AccessType::WorkBench) {
        SetAnimBool("isOpen", true);
    }
}

void AccessObject::ExitPointer() {
    SetLabelShown(false);
    // A use that switched access off stays off while the heroine remains on the object. Stepping
    // away is what turns it on again, under the conditions of each kind.
    switch (accesstype) {
        case AccessType::GunBox:
            isAccessEnabled = true;
            SetAnimBool("isOpen", false);
            break;
        case AccessType::Gate:
            break;
        case AccessType::SelkaCharm:
        case AccessType::ZorizaChip:
            SetAnimBool("isOpen", false);
            // An emptied box closes but stays disabled, which also ends its sparkles.
            if (HasOffersLeft()) {
                isAccessEnabled = true;
            }
            break;
        case AccessType::TrashBox:
            SetAnimBool("isOpen", false);
            if (UseCount > 0) {
                isAccessEnabled = true;
            }
            break;
        case AccessType::ChipSelector:
        case AccessType::Shop:
            SetAnimBool("isOpen", false);
            isAccessEnabled = true;
            break;
        // Access is not restored for these two: once a use has switched it off, leaving and coming
        // back does not bring it back.
        case AccessType::SoulPod:
        case AccessType::MedicalStand:
            SetAnimBool("isOpen", false);
            break;
        case AccessType::WorkBench:
            isAccessEnabled = true;
            break;
    }
}

bool AccessObject::HasOffersLeft() const {
    // Both conditions count: UseCount starts at 1, so a box without any offers would pass on the
    // count alone.
    return !ItemID_List.empty() && UseCount > 0;
}

void AccessObject::IdleSparkles() {
    // Sparkles appear only at normal speed; in a pause or slow motion the timer stands still too.
    if (engine::Time::timeScale() != 1.0f || !isAccessEnabled) {
        return;
    }
    EffectTimeCount += engine::Time::deltaTime();
    if (EffectTimeCount < kSparkleIntervalSeconds) {
        return;
    }
    // The overshoot is dropped, so a long frame gives one sparkle and no burst. At 0.04 seconds a
    // frame, one comes every third frame, after 0.12 seconds. The timer restarts even when there
    // is no origin or no EffectManager.
    EffectTimeCount = 0.0f;
    if (ParticleTargetObj && EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(kSparkleSystem,
                                                     ParticleTargetObj->transform().position(), 1,
                                                     kSparkleSize, SparkleElement(), ParticleRadius);
    }
}

int AccessObject::SparkleElement() const {
    switch (accesstype) {
        case AccessType::GunBox:
            // The gun's colour number serves directly as the palette entry, so the sparkles match
            // the stored gun.
            return Element;
        case AccessType::SelkaCharm:
        case AccessType::MedicalStand:
            return kMagentaSparkle;
        case AccessType::ZorizaChip:
        case AccessType::ChipSelector:
            return kGreenSparkle;
        case AccessType::WorkBench:
            return engine::Random::Global().Range(0, kAnyOfTwoSparkles);
        case AccessType::TrashBox:
        case AccessType::Shop:
        case AccessType::SoulPod:
            return engine::Random::Global().Range(0, kAnyOfFourSparkles);
        // The gate, like any value outside the enumeration, falls through to red below.
        case AccessType::Gate:
            break;
    }
    return kRedSparkle;
}

void AccessObject::SetAnimBool(const char* parameter, bool value) const {
    // The animator is optional: an object built without one works the same and merely shows no
    // open look.
    if (anim) {
        anim->SetBool(parameter, value);
    }
}

void AccessObject::SetLabelShown(bool shown) const {
    if (canvas) {
        // The whole canvas object is switched, so everything placed under it appears and
        // disappears with the label.
        canvas->gameObject().SetActive(shown);
    }
}

}  // namespace game
