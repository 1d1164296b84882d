// A shot's setup and the end of its flight. The trail is cleared at every shot: the bullet was moved
// to its new start while switched off, and a kept trail would draw a streak from where it last ended.
#include "game/combat/enemies/EnemyBullet.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr float kBurstSize = 0.2f;
constexpr float kBurstRadius = 0.05f;
constexpr int kLargeSpriteID = 1;
constexpr float kTrapSecondsArmed = 5.0f;
// The trap grows with the bullet: a large one at scale 1.0 asks for a trap of scale 2.0.
constexpr float kTrapScalePerBulletScale = 2.0f;

struct SpriteIDLook {
    float scale;
    float trailSeconds;
};
// Indexed directly by BulletSpriteID: 0 gives scale 0.5 with a 0.15 second trail, 1 gives scale
// 1.0 with 0.3 seconds.
constexpr SpriteIDLook kLookBySpriteID[] = {{0.5f, 0.15f}, {1.0f, 0.3f}};
// Also the upper bound for indexing the table above, so it must not exceed the number of rows
// there.
constexpr int kSpriteIDWithoutScale = 2;
constexpr float kSpriteID2TrailSeconds = 0.3f;

}  // namespace

void EnemyBullet::Awake() {
    engine::ClearWithEachRuntime<RenOrder>();
    if (!Ren) {
        Ren = GetComponent<engine::SpriteRenderer>();
    }
    if (!TrailRen) {
        TrailRen = GetComponent<engine::TrailRenderer>();
    }
    // Taken only after Ren has been looked up, since the material comes from it. ParamSet puts
    // this material back at each shot.
    if (!DefaultMat && Ren) {
        DefaultMat = Ren->sharedMaterial;
    }
}

void EnemyBullet::OnDisable() {
    // A bullet lying in the pool keeps no hold on its last shooter, and BulletElase can leave no
    // trap in that shooter's name until ParamSet names a new one.
    ShotEnemy.Reset();
    SpriteAnimNum = 0;
}

void EnemyBullet::ParamSet(engine::GameObject* SetShotEnemy, int SetBulletSpriteID, int SetAttack,
                           int SetEffectCount, float SetSpeed, float SetAddSpeed, float SetRotateSpeed,
                           float SetAddRotateSpeed, float SetElaseDistance, bool SetDelayMove,
                           float SetDelay_StopDistance, float SetDelay_StopTime, float SetDelay_Speed,
                           float SetDelay_AddSpeed, float SetDelay_RotateSpeed, float SetDelay_AddRotateSpeed,
                           float SetDelay_Rad, bool SetWallHit, int SetElement) {
    Attack = SetAttack;
    BulletElement = SetElement;
    ColliderEnabled = true;
    MoveDistance = 0.0f;
    DelayWait = false;
    DelayEnd = false;
    if (Ren) {
        Ren->sharedMaterial = DefaultMat;
        Ren->sortingOrder = RenOrder;
        Ren->color = engine::Color::White();
    }
    // The counter moves on after this bullet has taken its value, so each shot draws one step
    // above the one before. After 32767 the next is -32768, which draws below the bullets already
    // in flight.
    RenOrder = NextRenOrder(RenOrder);
    ShotEnemy = SetShotEnemy;
    BulletSpriteID = SetBulletSpriteID;
    Speed = SetSpeed;
    AddSpeed = SetAddSpeed;
    RotateSpeed = SetRotateSpeed;
    AddRotateSpeed = SetAddRotateSpeed;
    ElaseDistance = SetElaseDistance;
    DelayMove = SetDelayMove;
    Delay_StopDistance = SetDelay_StopDistance;
    Delay_StopTime = SetDelay_StopTime;
    Delay_Speed = SetDelay_Speed;
    Delay_AddSpeed = SetDelay_AddSpeed;
    Delay_RotateSpeed = SetDelay_RotateSpeed;
    Delay_AddRotateSpeed = SetDelay_AddRotateSpeed;
    Delay_Rad = SetDelay_Rad;
    WallHit = SetWallHit;
    // This step, the burst and the trail read BulletElement and BulletSpriteID, so they must
    // follow the assignments above or they would use the previous shot's look.
    SpriteSetting();
    EffectEmit(SetEffectCount);
    isElase = false;
    // A distance per frame, not a speed per second: a Speed of 5 with a 0.02 second frame gives
    // 0.1 units.
    MovingSpeed = Speed * engine::Time::deltaTime();
    ElaseTimeCount = kElaseSeconds;
    TrailRen_SetUp();
}

// A pair that names no list, or an empty list, keeps the frames of the previous shot.
void EnemyBullet::SpriteSetting() {
    const EnemyBulletPool* pool = EnemyBulletPool::Instance.get();
    const std::vector<std::string>* frames =
        pool != nullptr ? pool->SpriteListOf(BulletElement, BulletSpriteID) : nullptr;
    if (frames != nullptr && !frames->empty()) {
        SpriteList = *frames;
    }
    // The range check guards the table index. ID 2 and unknown IDs leave the transform's scale as
    // it is.
    if (BulletSpriteID >= 0 && BulletSpriteID < kSpriteIDWithoutScale) {
        const float scale = kLookBySpriteID[BulletSpriteID].scale;
        transform().SetLocalScale({scale, scale, 1.0f});
    }
    // The first frame shows at once, so the bullet doesn't start its flight with the last picture
    // of the previous one.
    if (Ren && !SpriteList.empty()) {
        Ren->sprite = SpriteList.front();
    }
}

void EnemyBullet::TrailRen_SetUp() {
    if (!TrailRen) {
        return;
    }
    TrailRen->Clear();
    TrailRen->startColor = ElementColor(ColorStorage::ElementTrail_StartColor, BulletElement);
    TrailRen->endColor = ElementColor(ColorStorage::ElementTrail_EndColor, BulletElement);
    if (BulletSpriteID >= 0 && BulletSpriteID < kSpriteIDWithoutScale) {
        TrailRen->time = kLookBySpriteID[BulletSpriteID].trailSeconds;
    } else if (BulletSpriteID == kSpriteIDWithoutScale) {
        TrailRen->time = kSpriteID2TrailSeconds;
    }
}

// A count of zero or less emits nothing, which keeps the pool's filling shots free of bursts.
void EnemyBullet::EffectEmit(int SetEmitCount) {
    if (SetEmitCount > 0 && EffectManager::Instance) {
        EffectManager::Instance->ElementExplosionEffect_Emit(transform().position(), SetEmitCount, kBurstSize,
                                                             BulletElement, kBurstRadius);
    }
}

void EnemyBullet::BulletElase() {
    // A bullet can be ended from several sides, by its own flight or by AllPooling. Only the first
    // call acts; a second would leave another trap and burst.
    if (isElase) {
        return;
    }
    // The trap inherits the bullet's element and attack and lies where the bullet ended. Without a
    // shooter the bullet still bursts and fades, but leaves no trap.
    if (ShotEnemy && BulletSpriteID == kLargeSpriteID && EnemyAttackManager::Instance) {
        EnemyAttackManager::Instance->TrapBulletShot(
            ShotEnemy.get(), transform().position(), BulletElement, Attack,
            kTrapScalePerBulletScale * transform().localScale().x, kTrapSecondsArmed);
    }
    EffectEmit(1);
    isElase = true;
    if (Ren) {
        Ren->color = ElaseColor;
    }
}

// Without a pool the bullet is merely switched off, which still ends its flight.
void EnemyBullet::Return() {
    if (EnemyBulletPool::Instance) {
        EnemyBulletPool::Instance->BulletPooling(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace game
