// The pool keeps the shared rules of every pool of the game (first free instance in creation order, a
// destroyed one replaced with a log line); what is its own is the bullet's setup and its looks.
#include "game/combat/enemies/EnemyBulletPool.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/combat/enemies/EnemyBullet.h"
#include "game/flow/TemplatePool.h"

namespace game {

namespace {

// Width of the sprite table: elements 0 to 4 are valid, and both the range check and the startup
// check rely on it.
constexpr int kElementCount = 5;
constexpr int kSpriteIDCount = 3;

}  // namespace

void EnemyBulletPool::Awake() {
    // When registration is refused, this object stops here and neither checks its lists nor fills
    // itself with bullets.
    if (!RegisterInstance(*this)) {
        return;
    }
    // The error doesn't stop the setup: TakeBullet then returns null and each filling shot ends
    // without a bullet.
    if (!Bullet) {
        engine::Log::Error("EnemyBulletPool: no Bullet template, so no enemy bullet can be fired");
    }
    CheckSpriteLists();
    PrePooling();
}

void EnemyBulletPool::CheckSpriteLists() const {
    for (int spriteID = 0; spriteID < kSpriteIDCount; ++spriteID) {
        for (int element = 0; element < kElementCount; ++element) {
            const std::vector<std::string>* list = SpriteListOf(element, spriteID);
            // Null and empty differ here. Null means the pair has no list at all, as with sprite
            // ID 2 for elements 2 to 4, and is passed over; a list that exists but holds no frames
            // is reported.
            if (list != nullptr && list->empty()) {
                engine::Log::Error("EnemyBulletPool: Element" + std::to_string(element) + "_Sprite_" +
                                   std::to_string(spriteID) + " has no frames");
            }
        }
    }
}

const std::vector<std::string>* EnemyBulletPool::SpriteListOf(int element, int spriteID) const {
    // Rows are sprite IDs and columns are elements, so element 1 with sprite ID 2 gives
    // Element1_Sprite_2. The table is local, but its entries point to the pool's own members, so
    // the returned pointer stays valid after the call, as long as the pool lives.
    const std::array<const std::vector<std::string>*, kElementCount> byID[kSpriteIDCount] = {
        {&Element0_Sprite_0, &Element1_Sprite_0, &Element2_Sprite_0, &Element3_Sprite_0, &Element4_Sprite_0},
        {&Element0_Sprite_1, &Element1_Sprite_1, &Element2_Sprite_1, &Element3_Sprite_1, &Element4_Sprite_1},
        {&Element0_Sprite_2, &Element1_Sprite_2, nullptr, nullptr, nullptr}};
    // Checked before indexing, as a negative element cast to size_t would become a huge index.
    if (element < 0 || element >= kElementCount || spriteID < 0 || spriteID >= kSpriteIDCount) {
        return nullptr;
    }
    return byID[spriteID][static_cast<size_t>(element)];
}

void EnemyBulletPool::PrePooling() {
    // The bullets made here stay switched on until the loop is over. Since a take prefers a free
    // instance, returning each one inside the loop would hand out the same bullet again and the
    // pool would hold one instead of kPrePoolCount.
    for (int made = 0; made < kPrePoolCount; ++made) {
        // No shooter and an effect count of zero: the bullet runs through its whole setup without
        // a burst.
        BulletInstant(nullptr, kPrePoolPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, true,
                      0);
    }
    ReturnAllChildren(gameObject());
}

engine::GameObject* EnemyBulletPool::TakeBullet(engine::Vector2 position, float rad) {
    // The template is handed to the list at the first take, so taking a bullet doesn't depend on a
    // separate setup step. Without a template the result is null.
    if (!ObjList.source) {
        ObjList.source = Bullet;
    }
    if (!ObjList.source) {
        return nullptr;
    }
    return ObjList.Take(gameObject(), position, rad, TemplatePool::kMissingInstanceLog);
}

void EnemyBulletPool::BulletInstant(engine::GameObject* SetShotEnemy, engine::Vector2 position, float rad,
                                    int SetBulletSpriteID, int SetAttack, int SetEffectCount, float SetSpeed,
                                    float SetAddSpeed, float SetRotateSpeed, float SetAddRotateSpeed,
                                    float SetElaseDistance, bool SetDelayMove, float SetDelay_StopDistance,
                                    float SetDelay_StopTime, float SetDelay_Speed, float SetDelay_AddSpeed,
                                    float SetDelay_RotateSpeed, float SetDelay_AddRotateSpeed,
                                    float SetDelay_Rad, bool SetWallHit, int SetElement) {
    // The bullet is placed before its parameters are set, because ParamSet emits the burst at the
    // transform's position and clears the trail there.
    engine::GameObject* object = TakeBullet(position, rad);
    EnemyBullet* bullet = object != nullptr ? object->GetComponent<EnemyBullet>() : nullptr;
    if (bullet == nullptr) {
        return;
    }
    BulletParamSet(*bullet, SetShotEnemy, SetBulletSpriteID, SetAttack, SetEffectCount, SetSpeed, SetAddSpeed,
                   SetRotateSpeed, SetAddRotateSpeed, SetElaseDistance, SetDelayMove, SetDelay_StopDistance,
                   SetDelay_StopTime, SetDelay_Speed, SetDelay_AddSpeed, SetDelay_RotateSpeed,
                   SetDelay_AddRotateSpeed, SetDelay_Rad, SetWallHit, SetElement);
}

void EnemyBulletPool::BulletParamSet(EnemyBullet& bullet, engine::GameObject* SetShotEnemy,
                                     int SetBulletSpriteID, int SetAttack, int SetEffectCount, float SetSpeed,
                                     float SetAddSpeed, float SetRotateSpeed, float SetAddRotateSpeed,
                                     float SetElaseDistance, bool SetDelayMove, float SetDelay_StopDistance,
                                     float SetDelay_StopTime, float SetDelay_Speed, float SetDelay_AddSpeed,
                                     float SetDelay_RotateSpeed, float SetDelay_AddRotateSpeed,
                                     float SetDelay_Rad, bool SetWallHit, int SetElement) {
    // All values go on in the same order. Most neighbours are floats, so two swapped arguments
    // would still compile; a new parameter has to be added at the same place in the whole chain.
    bullet.ParamSet(SetShotEnemy, SetBulletSpriteID, SetAttack, SetEffectCount, SetSpeed, SetAddSpeed,
                    SetRotateSpeed, SetAddRotateSpeed, SetElaseDistance, SetDelayMove, SetDelay_StopDistance,
                    SetDelay_StopTime, SetDelay_Speed, SetDelay_AddSpeed, SetDelay_RotateSpeed,
                    SetDelay_AddRotateSpeed, SetDelay_Rad, SetWallHit, SetElement);
}

void EnemyBulletPool::AllPooling(bool QuickPool) {
    // The quick way takes the bullets back at once, with no burst, trap or fade. The other way
    // ends each flight through BulletElase, so large bullets may still leave traps while the field
    // is being cleared.
    if (QuickPool) {
        ReturnAllChildren(gameObject());
        return;
    }
    for (const engine::Ref<engine::GameObject>& entry : ObjList.objects) {
        engine::GameObject* object = entry.get();
        // Bullets already lying in the pool are skipped. One that was only made in advance still
        // has isElase false, so BulletElase would make it burst at its resting place.
        EnemyBullet* bullet =
            object != nullptr && object->activeSelf() ? object->GetComponent<EnemyBullet>() : nullptr;
        if (bullet != nullptr) {
            bullet->BulletElase();
        }
    }
}

// Called by a bullet's Return at the end of its flight.
void EnemyBulletPool::BulletPooling(engine::GameObject* bullet) {
    ReturnToPool(gameObject(), bullet);
}

}  // namespace game
