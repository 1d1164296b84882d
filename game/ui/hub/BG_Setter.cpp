// Stages 2 to 7 draw their start offsets in a fixed order (per layer a then b) from the item stream;
// other stages keep the offsets they have. The material copies are shared with their layers and go with
// the last holder, so nothing is freed by hand when the background goes.
#include "game/ui/hub/BG_Setter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/ui/hub/OwnMaterial.h"

namespace game {
namespace {

constexpr float kRollUnit = 0.01f;  // texture units (or world units for stage 7) per rolled step
constexpr int kLayerRollMin = -50;
constexpr int kLayerRollMax = 50;  // excluded
constexpr int kObjectRollMinX = -140;
constexpr int kObjectRollMaxX = 140;
constexpr int kObjectRollMinY = -175;
constexpr int kObjectRollMaxY = 190;
constexpr float kObjectDepth = 10.0f;

float Roll(int min, int max) {
    return static_cast<float>(ItemManager::Required().GetItemRand(min, max)) * kRollUnit;
}

float LayerRoll() {
    return Roll(kLayerRollMin, kLayerRollMax);
}

// A template with fewer offsets than layers is content at fault: said once, then padded with zeros.
void PadToLayers(std::vector<engine::Vector2>& list, size_t layers, const char* name) {
    if (list.size() < layers) {
        engine::Log::Error(std::string("BG_Setter: ") + name + " has " + std::to_string(list.size()) +
                           " entries for " + std::to_string(layers) + " layers");
        list.resize(layers);
    }
}

}  // namespace

void BG_Setter::Awake() {
    FitListsToLayers();
    for (size_t layer = 0; layer < Ren.size(); ++layer) {
        if (Ren[layer]) {
            mat[layer] = OwnMaterial(*Ren[layer]);
        }
    }
}

void BG_Setter::FitListsToLayers() {
    if (mat.size() < Ren.size()) {
        mat.resize(Ren.size());
    }
    PadToLayers(ScrollPos, Ren.size(), "ScrollPos");
    PadToLayers(ScrollSpeed, Ren.size(), "ScrollSpeed");
}

void BG_Setter::OnEnable() {
    PlaceAtStageStart();
}

void BG_Setter::PlaceAtStageStart() {
    switch (StageID) {
        case 2:
        case 3:
        case 4:
            for (size_t layer = 0; layer < Ren.size(); ++layer) {
                const float a = LayerRoll();
                const float b = LayerRoll();
                ScrollPos[layer] = {a, b};
            }
            break;
        case 5:
            for (size_t layer = 0; layer < Ren.size(); ++layer) {
                ScrollPos[layer] = {LayerRoll(), 0.0f};
            }
            break;
        case 6:
            for (size_t layer = 0; layer < Ren.size(); ++layer) {
                ScrollPos[layer] = {0.0f, LayerRoll()};
            }
            break;
        case 7:
            PlaceStageObject();
            break;
        default:
            break;
    }
}

void BG_Setter::PlaceStageObject() {
    if (ObjList.empty() || !ObjList[0]) {
        return;
    }
    const float x = Roll(kObjectRollMinX, kObjectRollMaxX);
    const float y = Roll(kObjectRollMinY, kObjectRollMaxY);
    ObjList[0]->transform().SetPosition({x, y, kObjectDepth});
}

void BG_Setter::Update() {
    const float seconds = engine::Time::deltaTime();
    for (size_t layer = 0; layer < Ren.size(); ++layer) {
        if (Ren[layer] && mat[layer]) {
            ScrollPos[layer] += ScrollSpeed[layer] * seconds;
            mat[layer]->SetMainTextureOffset(ScrollPos[layer]);
        }
    }
}

}  // namespace game
