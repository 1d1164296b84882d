// A square that counts down through the factory's frames, is dangerous for its active time, then
// shrinks away back into the pool. After its first frame interval it sets the next square of its row
// 0.16 units along its up vector, unless a wall is in the way; its owner's loss does not end it.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SquareBomb : public engine::Behaviour {
public:
    static constexpr float kStartPitch = 0.8f;
    // Square colour by element.
    static constexpr std::array<engine::Color, 5> AttackColor = {{{1.0f, 0.45f, 0.45f, 1.0f},
                                                                  {0.55f, 0.55f, 1.0f, 1.0f},
                                                                  {1.0f, 0.35f, 1.0f, 1.0f},
                                                                  {0.5f, 1.0f, 0.45f, 1.0f},
                                                                  {0.55f, 0.4f, 1.0f, 1.0f}}};
    // The hit box, world units, never turned or scaled with the square.
    static constexpr engine::Vector2 ColSize{0.16f, 0.16f};
    static constexpr float kChainStep = 0.16f;  // world units from one square of a row to the next

    // Pitch of the next pop: it climbs along a row and drops back whenever any square is returned.
    static inline float SE_Pitch = kStartPitch;

    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::GameObject> RootEnemy;
    int Attack = 20;
    int Element = 0;
    float WaitTime = 2.0f;    // countdown seconds
    float ActiveTime = 5.0f;  // dangerous seconds left
    bool isElase = false;     // anyone may set it to end the square
    bool isNextSet = false;
    float SpriteAnimCount = 0.0f;  // seconds to the next countdown frame
    int SpriteAnimNum = 0;         // countdown steps taken

    SELKA_FIELDS(Attack, Element, WaitTime, ActiveTime, isElase, isNextSet, SpriteAnimCount, SpriteAnimNum)

    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, float SetWaitTime,
                  float SetActiveTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector2 position2D() const;
    void Pop();
    void Sparks(float radius) const;
    void ShowFrame(int frame);
    void TryChain();
    void CountDown(float frameTime);
    void Endanger(float frameTime);
    // True once the square has gone back to the pool.
    bool Shrink(float frameTime);
};

}  // namespace game
