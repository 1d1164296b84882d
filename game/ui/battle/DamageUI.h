// The damage and heal numbers of the battle: each pop is a label at a world position in the colour of
// its style, removed after a short time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"

namespace game {

class DamageUI : public engine::Behaviour, public engine::Singleton<DamageUI> {
public:
    enum class PopType { Normal = 0, Critical = 1, Player = 2, Heal = 3 };
    static constexpr float kPopSeconds = 0.8f;  // scaled

    // The canvas of the run scene; called by the scene builder.
    static DamageUI* CreateInScene();

    void DamagePopUp(int _SetCount, engine::Vector2 _SetPosition, PopType SetPopType);

protected:
    void Awake() override;
};

}  // namespace game
