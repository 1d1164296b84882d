// Reading the catalogue file: every list is a JSON array under the field's own name; gun and chip
// entries carry their stats, which the templates copy onto each new object.
#include "game/core/ItemResourceStorage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/BoundedJson.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/RecordJson.h"

namespace game {

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kShotTypeCount = 7;

void ReportBadEntry(const std::string& list, size_t index, const std::string& reason) {
    Log::Warning(std::string("ItemResourceStorage: ") + list + " entry " + std::to_string(index) +
                 " skipped: " + reason);
}

std::vector<std::string> ReadSprites(const json& catalogue, const std::string& list) {
    std::vector<std::string> sprites;
    auto stored = catalogue.find(list);
    if (stored == catalogue.end() || !stored->is_array()) {
        Log::Warning("ItemResourceStorage: " + list + " is missing");
        return sprites;
    }
    for (size_t index = 0; index < stored->size(); ++index) {
        std::string name;
        if (!ReadJsonValue((*stored)[index], name)) {
            ReportBadEntry(list, index, "not a sprite name");
            name.clear();
        }
        // A bad entry keeps its place so that later ids keep theirs.
        sprites.push_back(name);
    }
    return sprites;
}

// Applies the stats of a catalogue entry; a field of the wrong type keeps the component's default.
void ApplyGunStats(const json& stats, GunsStatus& gun) {
    RecordJsonReader read(stats, "ItemResourceStorage");
    read("GunID", gun.GunID);
    read("UpgradeLv", gun.UpgradeLv);
    read("GunMods", gun.GunMods);
    read("ModsAddCount", gun.ModsAddCount);
    int shot = static_cast<int>(gun.shottype);
    read("shottype", shot);
    gun.shottype = shot >= 0 && shot < kShotTypeCount ? static_cast<GunsStatus::ShotType>(shot)
                                                      : GunsStatus::ShotType::None;
    read("Attack", gun.Attack);
    read("BombAttack", gun.BombAttack);
    read("BurstShotCount", gun.BurstShotCount);
    read("CriticalPer", gun.CriticalPer);
    read("CriticalDamage", gun.CriticalDamage);
    read("ElementDebuffPer", gun.ElementDebuffPer);
    read("ElementDebuffPer_Bomb", gun.ElementDebuffPer_Bomb);
    read("UseElementPoint", gun.UseElementPoint);
    read("ShotRecast", gun.ShotRecast);
    read("BulletElement", gun.BulletElement);
}

enum class TemplateKind { Plain, Gun, Chip };

Template MakeTemplate(std::string name, json entry, TemplateKind kind, GunsStatus::GunType type, int id) {
    return {std::move(name), [entry = std::move(entry), kind, type, id](GameObject& root) {
                if (kind == TemplateKind::Plain) {
                    return;
                }
                auto* gun = root.AddComponent<GunsStatus>();
                gun->guntype = type;
                ApplyGunStats(entry.value("GunsStatus", json::object()), *gun);
                // The id is the index in the list, whatever the entry says.
                gun->GunID = id;
                if (kind == TemplateKind::Chip) {
                    auto* chip = root.AddComponent<GreenGun>();
                    json chipStats = entry.value("GreenGun", json::object());
                    RecordJsonReader(chipStats, "ItemResourceStorage")("MaxShotCount", chip->MaxShotCount);
                }
            }};
}

std::vector<Template> ReadTemplates(const json& catalogue, const std::string& list, TemplateKind kind,
                                    GunsStatus::GunType type = GunsStatus::GunType::Red) {
    std::vector<Template> templates;
    auto stored = catalogue.find(list);
    if (stored == catalogue.end() || !stored->is_array()) {
        Log::Warning("ItemResourceStorage: " + list + " is missing");
        return templates;
    }
    for (size_t index = 0; index < stored->size(); ++index) {
        const json& entry = (*stored)[index];
        std::string name = list + "_" + std::to_string(index);
        if (!entry.is_object()) {
            ReportBadEntry(list, index, "not an object");
        } else if (auto storedName = entry.find("name"); storedName != entry.end()) {
            ReadJsonValue(*storedName, name);
        }
        templates.push_back(MakeTemplate(name, entry.is_object() ? entry : json::object(), kind, type,
                                         static_cast<int>(index)));
    }
    return templates;
}

}  // namespace

void ItemResourceStorage::Awake() {
    if (RegisterInstance(*this)) {
        LoadCatalogue();
    }
}

bool ItemResourceStorage::LoadCatalogue() {
    std::shared_ptr<const TextAsset> file = Resources::Load<TextAsset>(kContentPath);
    IoResult<json> parsed = file ? ParseBoundedJson(file->text) : IoStatus::Failure("missing");
    json catalogue = parsed ? std::move(parsed.Value()) : json();
    if (!catalogue.is_object()) {
        Log::Error(std::string("ItemResourceStorage: ") + kContentPath +
                   (file ? " is not a catalogue" : " is missing") + " under the content folder " +
                   Resources::ContentRoot().string());
        catalogue = json::object();
    }
    GunSprite_Red_Image = ReadSprites(catalogue, "GunSprite_Red_Image");
    GunSprite_Blue_Image = ReadSprites(catalogue, "GunSprite_Blue_Image");
    SelkaCharm = ReadSprites(catalogue, "SelkaCharm");
    ZorizaTip = ReadSprites(catalogue, "ZorizaTip");
    AchieveIcon = ReadSprites(catalogue, "AchieveIcon");
    ObjList_RedGun = ReadTemplates(catalogue, "ObjList_RedGun", TemplateKind::Gun, GunsStatus::GunType::Red);
    ObjList_BlueGun =
        ReadTemplates(catalogue, "ObjList_BlueGun", TemplateKind::Gun, GunsStatus::GunType::Blue);
    ObjList_ZorizaTip =
        ReadTemplates(catalogue, "ObjList_ZorizaTip", TemplateKind::Chip, GunsStatus::GunType::Green);
    ObjList_MapObj = ReadTemplates(catalogue, "ObjList_MapObj", TemplateKind::Plain);
    ObjList_Enemy_S = ReadTemplates(catalogue, "ObjList_Enemy_S", TemplateKind::Plain);
    ObjList_Enemy_L = ReadTemplates(catalogue, "ObjList_Enemy_L", TemplateKind::Plain);
    return !catalogue.empty();
}

}  // namespace game
