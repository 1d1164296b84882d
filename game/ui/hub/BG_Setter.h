// A stage background whose layers scroll their textures. The start offsets come from the seeded item
// stream, so a seeded run shows the same background; each layer scrolls its own material copy.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BG_Setter : public engine::Behaviour {
public:
    int StageID = 1;
    // The scrolling layers; an empty entry is skipped.
    std::vector<engine::Ref<engine::SpriteRenderer>> Ren;
    // One private copy of each layer's material, made when the object is created.
    std::vector<std::shared_ptr<engine::Material>> mat = std::vector<std::shared_ptr<engine::Material>>(2);
    // Texture offset of each layer, and its speed in texture units per second.
    std::vector<engine::Vector2> ScrollPos = std::vector<engine::Vector2>(2);
    std::vector<engine::Vector2> ScrollSpeed = std::vector<engine::Vector2>(2);
    // Entry 0: the object that stage 7 places at random.
    std::vector<engine::Ref<engine::GameObject>> ObjList;

    SELKA_FIELDS(StageID)

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void FitListsToLayers();
    void PlaceAtStageStart();
    void PlaceStageObject();
};

}  // namespace game
