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

enum class TemplateKind { Plain, Gun, Chip };

Template MakeTemplate(std::string name, json entry, TemplateKind kind, GunsStatus::GunType type, int id) {
    return {std::move(name), [entry = std::move(entry), kind, type, id](GameObject& root) {
                if (kind == TemplateKind::Plain) {
                    return;
                }
                auto* gun = root.AddComponent<GunsStatus>();
                // A field of the wrong type keeps the component's default.
                ReadRecordJson(entry.value("GunsStatus", json::object()), "ItemResourceStorage", *gun);
                // The id is the index in the list and the type is the list's, whatever the entry says.
                gun->GunID = id;
                gun->guntype = type;
                if (kind == TemplateKind::Chip) {
                    auto* chip = root.AddComponent<GreenGun>();
                    ReadRecordJson(entry.value("GreenGun", json::object()), "ItemResourceStorage", *chip);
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
