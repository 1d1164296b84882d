// Reading the catalogue file: every list is a JSON array under the field's own name; a template list
// names each entry's template by resource path, read through the template registry, and the
// catalogue's template adds what the list decides (the gun's id and type) on top of it. A gun, chip or
// enemy template is checked once here (GunTemplateCheck, EnemyTemplateCheck), so a broken one never
// reaches a shot or a fight.
#include "game/core/ItemResourceStorage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaceholderClips.h"
#include "engine/core/Log.h"
#include "engine/io/BoundedJson.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/EnemyTemplateCheck.h"
#include "game/core/GunTemplateCheck.h"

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

enum class TemplateKind { Plain, Gun, Chip, Enemy };

template <class T>
T* GetOrAddComponent(GameObject& object) {
    T* held = object.GetComponent<T>();
    return held ? held : object.AddComponent<T>();
}

// A gun or chip always carries its stats, even when its template file was refused, since every
// caller reads them from the new object.
Template MakeTemplate(std::string name, std::shared_ptr<const Template> loaded, TemplateKind kind,
                      GunsStatus::GunType type, int id) {
    return {std::move(name), [loaded = std::move(loaded), kind, type, id](GameObject& root) {
                if (loaded && loaded->build) {
                    loaded->build(root);
                }
                if (kind == TemplateKind::Enemy && !loaded) {
                    // A stand-in without a core could never be destroyed and would hold its room uncleared.
                    Destroy(&root);
                    return;
                }
                if (kind == TemplateKind::Plain || kind == TemplateKind::Enemy) {
                    return;
                }
                auto* gun = GetOrAddComponent<GunsStatus>(root);
                // The id is the index in the list and the type is the list's, whatever the template says.
                gun->GunID = id;
                gun->guntype = type;
                if (kind == TemplateKind::Chip) {
                    GetOrAddComponent<GreenGun>(root);
                }
            }};
}

// What the template's user would reach for and not find; empty for a plain template.
std::string TemplateFault(const Template& loaded, TemplateKind kind) {
    switch (kind) {
        case TemplateKind::Gun:
        case TemplateKind::Chip:
            return FindGunTemplateFault(loaded);
        case TemplateKind::Enemy:
            return FindEnemyTemplateFault(loaded);
        case TemplateKind::Plain:
            break;
    }
    return "";
}

std::shared_ptr<const Template> ReadTemplate(const json& entry, const std::string& list, size_t index,
                                             TemplateKind kind) {
    std::string path;
    if (!ReadJsonValue(entry, path)) {
        ReportBadEntry(list, index, "not a template path");
        return nullptr;
    }
    std::shared_ptr<const Template> loaded = LoadTemplate(path);
    if (!loaded) {
        ReportBadEntry(list, index, "no template " + path);
        return nullptr;
    }
    if (std::string fault = TemplateFault(*loaded, kind); !fault.empty()) {
        ReportBadEntry(list, index, path + ": " + fault);
        return nullptr;
    }
    return loaded;
}

// Gun and chip templates name their sounds by path, and a path is refused unless its clip is there. The
// audio runtime registers the content's placeholder clips when it starts; a catalogue read without one
// (a record test, a tool) registers them itself.
void EnsureClips() {
    if (Resources::LoadAll<AudioClip>("").empty()) {
        RegisterPlaceholderClips(std::string(kPlaceholderClipList));
    }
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
        std::shared_ptr<const Template> loaded = ReadTemplate((*stored)[index], list, index, kind);
        // A bad entry keeps its place, under a name of its own, so that later ids keep theirs.
        std::string name = loaded ? loaded->name : list + "_" + std::to_string(index);
        templates.push_back(
            MakeTemplate(std::move(name), std::move(loaded), kind, type, static_cast<int>(index)));
    }
    return templates;
}

}  // namespace

std::string ItemResourceStorage::SpriteAt(const std::vector<std::string>& sprites, int index) {
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
        Log::Warning("ItemResourceStorage: no sprite " + std::to_string(index) + " in a list of " +
                     std::to_string(sprites.size()));
        return {};
    }
    return sprites[static_cast<size_t>(index)];
}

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
    GunSprite_Red_00 = ReadSprites(catalogue, "GunSprite_Red_00");
    GunSprite_Red_45 = ReadSprites(catalogue, "GunSprite_Red_45");
    GunSprite_Red_90 = ReadSprites(catalogue, "GunSprite_Red_90");
    GunSprite_Blue_00 = ReadSprites(catalogue, "GunSprite_Blue_00");
    GunSprite_Blue_45 = ReadSprites(catalogue, "GunSprite_Blue_45");
    GunSprite_Blue_90 = ReadSprites(catalogue, "GunSprite_Blue_90");
    SelkaCharm = ReadSprites(catalogue, "SelkaCharm");
    ZorizaTip = ReadSprites(catalogue, "ZorizaTip");
    AchieveIcon = ReadSprites(catalogue, "AchieveIcon");
    RarityFrame = ReadSprites(catalogue, "RarityFrame");
    ItemIcons = ReadSprites(catalogue, "ItemIcons");
    TokenSprite = ReadSprites(catalogue, "TokenSprite");
    ZorizaStatusIcon = ReadSprites(catalogue, "ZorizaStatusIcon");
    EventItemIcon = ReadSprites(catalogue, "EventItemIcon");
    MapIcon = ReadSprites(catalogue, "MapIcon");
    AreaElementIcon = ReadSprites(catalogue, "AreaElementIcon");
    EnsureClips();
    ObjList_RedGun = ReadTemplates(catalogue, "ObjList_RedGun", TemplateKind::Gun, GunsStatus::GunType::Red);
    ObjList_BlueGun =
        ReadTemplates(catalogue, "ObjList_BlueGun", TemplateKind::Gun, GunsStatus::GunType::Blue);
    ObjList_ZorizaTip =
        ReadTemplates(catalogue, "ObjList_ZorizaTip", TemplateKind::Chip, GunsStatus::GunType::Green);
    ObjList_MapObj = ReadTemplates(catalogue, "ObjList_MapObj", TemplateKind::Plain);
    ObjList_Enemy_S = ReadTemplates(catalogue, "ObjList_Enemy_S", TemplateKind::Enemy);
    ObjList_Enemy_L = ReadTemplates(catalogue, "ObjList_Enemy_L", TemplateKind::Enemy);
    return !catalogue.empty();
}

}  // namespace game
