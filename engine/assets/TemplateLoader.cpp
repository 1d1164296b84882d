// Files are read into a plain description first and only then turned into a builder, so a refusal
// anywhere leaves the registry as it was and an instantiated tree never meets a bad value.
#include "engine/assets/TemplateLoader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/BoundedJson.h"

namespace engine {
namespace {

using nlohmann::json;

struct ComponentSpec {
    const ComponentType* type = nullptr;
    // In order of application: an inheriting file's values come after its base's.
    std::vector<std::pair<std::string, json>> fields;
};

struct ObjectSpec {
    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
};

struct Refusal {
    std::string key;
    std::string reason;
};

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

std::string Describe(const std::string& path, const Refusal& refusal) {
    return TemplateFileName(path) + ": " + refusal.key + ": " + refusal.reason;
}

class SpecReader {
public:
    std::optional<Refusal> ReadFile(const std::string& path, ObjectSpec& spec);

private:
    // The files being read, outermost first: meeting one again is an inherit cycle.
    std::vector<std::string> reading;

    std::optional<Refusal> ReadObject(const json& node, const std::string& key, ObjectSpec& spec);
    std::optional<Refusal> ReadInherit(const json& value, const std::string& key, ObjectSpec& spec);
    std::optional<Refusal> ReadComponents(const json& value, const std::string& key, ObjectSpec& spec);
    std::optional<Refusal> ReadComponent(const json& node, const std::string& key, ComponentSpec& component);
    std::optional<Refusal> ReadChildren(const json& value, const std::string& key, ObjectSpec& spec);
};

template <class T>
std::optional<Refusal> ReadScalar(const json& value, const std::string& key, const char* wanted,
                                  std::optional<T>& target) {
    T read{};
    if (!ReadJsonValue(value, read)) {
        return Refusal{key, std::string("not ") + wanted};
    }
    target = std::move(read);
    return std::nullopt;
}

std::string Join(const std::string& prefix, const std::string& key) {
    return prefix.empty() ? key : prefix + "." + key;
}

std::optional<Refusal> SpecReader::ReadFile(const std::string& path, ObjectSpec& spec) {
    std::shared_ptr<const TextAsset> file = Resources::Load<TextAsset>(path);
    if (!file) {
        return Refusal{"file", "no such template file"};
    }
    IoResult<json> parsed = ParseBoundedJson(file->text);
    if (!parsed || !parsed.Value().is_object()) {
        return Refusal{"file", "not a JSON object"};
    }
    spec.name = Stem(path);
    reading.push_back(path);
    std::optional<Refusal> refusal = ReadObject(parsed.Value(), "", spec);
    reading.pop_back();
    return refusal;
}

// The inherited tree comes first, so that this object's own keys, read after it, override it.
std::optional<Refusal> SpecReader::ReadObject(const json& node, const std::string& key, ObjectSpec& spec) {
    if (!node.is_object()) {
        return Refusal{key.empty() ? "file" : key, "not an object"};
    }
    if (auto inherit = node.find("inherit"); inherit != node.end()) {
        if (auto refusal = ReadInherit(*inherit, Join(key, "inherit"), spec)) {
            return refusal;
        }
    }
    for (const auto& [name, value] : node.items()) {
        std::string at = Join(key, name);
        std::optional<Refusal> refusal;
        if (name == "inherit") {
            continue;
        } else if (name == "name") {
            std::optional<std::string> read;
            refusal = ReadScalar(value, at, "a string", read);
            spec.name = read.value_or(spec.name);
        } else if (name == "tag") {
            refusal = ReadScalar(value, at, "a string", spec.tag);
        } else if (name == "layer") {
            refusal = ReadScalar(value, at, "an int", spec.layer);
        } else if (name == "active") {
            refusal = ReadScalar(value, at, "a bool", spec.active);
        } else if (name == "components") {
            refusal = ReadComponents(value, at, spec);
        } else if (name == "children") {
            refusal = ReadChildren(value, at, spec);
        } else {
            refusal = Refusal{at, "unknown key"};
        }
        if (refusal) {
            return refusal;
        }
    }
    return std::nullopt;
}

// The base's name is its own; this object keeps the name it already has unless it states one.
std::optional<Refusal> SpecReader::ReadInherit(const json& value, const std::string& key, ObjectSpec& spec) {
    std::string path;
    if (!ReadJsonValue(value, path)) {
        return Refusal{key, "not a template path"};
    }
    if (std::find(reading.begin(), reading.end(), path) != reading.end()) {
        return Refusal{key, "inherit cycle through " + TemplateFileName(path)};
    }
    ObjectSpec base;
    if (std::optional<Refusal> refusal = ReadFile(path, base)) {
        return Refusal{key, Describe(path, *refusal)};
    }
    base.name = spec.name;
    spec = std::move(base);
    return std::nullopt;
}

std::optional<Refusal> SpecReader::ReadComponents(const json& value, const std::string& key,
                                                  ObjectSpec& spec) {
    if (!value.is_array()) {
        return Refusal{key, "not an array"};
    }
    for (size_t index = 0; index < value.size(); ++index) {
        ComponentSpec read;
        if (auto refusal = ReadComponent(value[index], key + "[" + std::to_string(index) + "]", read)) {
            return refusal;
        }
        auto inherited = std::find_if(spec.components.begin(), spec.components.end(),
                                      [&](const ComponentSpec& held) { return held.type == read.type; });
        if (inherited == spec.components.end()) {
            spec.components.push_back(std::move(read));
        } else {
            std::move(read.fields.begin(), read.fields.end(), std::back_inserter(inherited->fields));
        }
    }
    return std::nullopt;
}

std::optional<Refusal> SpecReader::ReadComponent(const json& node, const std::string& key,
                                                 ComponentSpec& component) {
    if (!node.is_object()) {
        return Refusal{key, "not an object"};
    }
    auto type = node.find("type");
    std::string typeName;
    if (type == node.end() || !ReadJsonValue(*type, typeName)) {
        return Refusal{key + ".type", "not a component type name"};
    }
    component.type = ComponentRegistry::Find(typeName);
    if (!component.type) {
        return Refusal{key + ".type", "no component type " + typeName};
    }
    for (const auto& [name, value] : node.items()) {
        if (name != "type" && name != "fields") {
            return Refusal{key + "." + name, "unknown key"};
        }
    }
    auto fields = node.find("fields");
    if (fields == node.end()) {
        return std::nullopt;
    }
    if (!fields->is_object()) {
        return Refusal{key + ".fields", "not an object"};
    }
    for (const auto& [name, value] : fields->items()) {
        if (FieldSetResult check = component.type->checkField(name, value); !check.succeeded()) {
            return Refusal{key + ".fields." + name, check.reason};
        }
        component.fields.emplace_back(name, value);
    }
    return std::nullopt;
}

std::optional<Refusal> SpecReader::ReadChildren(const json& value, const std::string& key, ObjectSpec& spec) {
    if (!value.is_array()) {
        return Refusal{key, "not an array"};
    }
    for (size_t index = 0; index < value.size(); ++index) {
        std::string at = key + "[" + std::to_string(index) + "]";
        ObjectSpec child;
        child.name = "GameObject";
        if (auto refusal = ReadObject(value[index], at, child)) {
            return refusal;
        }
        spec.children.push_back(std::move(child));
    }
    return std::nullopt;
}

// Every value was checked when the file was read, so setting it here cannot be refused.
void Build(const ObjectSpec& spec, GameObject& object) {
    if (spec.tag) {
        object.SetTag(*spec.tag);
    }
    if (spec.layer) {
        object.SetLayer(*spec.layer);
    }
    for (const ComponentSpec& component : spec.components) {
        Component* added = component.type->create(object);
        for (const auto& [name, value] : component.fields) {
            component.type->setField(*added, name, value);
        }
    }
    for (const ObjectSpec& child : spec.children) {
        Build(child, *GameObject::Create(child.name, &object));
    }
    if (spec.active) {
        object.SetActive(*spec.active);
    }
}

// The files being loaded, outermost first. A field that names a template loads it while its own file
// is read, so a file met again here names itself through its fields and would never finish loading.
std::vector<std::string>& FilesBeingLoaded() {
    static std::vector<std::string> files;
    return files;
}

class LoadingMark {
public:
    explicit LoadingMark(const std::string& path) { FilesBeingLoaded().push_back(path); }
    ~LoadingMark() { FilesBeingLoaded().pop_back(); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
};

}  // namespace

std::string TemplateFileName(const std::string& path) {
    return path.ends_with(".json") ? path : path + ".json";
}

bool LoadTemplateFile(const std::string& path) {
    std::vector<std::string>& loading = FilesBeingLoaded();
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        Log::Error(TemplateFileName(path) + ": names itself through a template field while it loads");
        return false;
    }
    LoadingMark mark(path);
    ObjectSpec spec;
    SpecReader reader;
    if (std::optional<Refusal> refusal = reader.ReadFile(path, spec)) {
        Log::Error(Describe(path, *refusal));
        return false;
    }
    std::string name = spec.name;
    Resources::RegisterTemplate(
        path, Template{std::move(name), [spec = std::move(spec)](GameObject& root) { Build(spec, root); }});
    return true;
}

std::shared_ptr<const Template> LoadTemplate(const std::string& path) {
    if (std::shared_ptr<const Template> registered = Resources::Load<Template>(path)) {
        return registered;
    }
    return LoadTemplateFile(path) ? Resources::Load<Template>(path) : nullptr;
}

namespace {

// Runs of digits compare by value, so numbered files keep their numeric order.
bool NaturalLess(const std::string& left, const std::string& right) {
    size_t a = 0;
    size_t b = 0;
    while (a < left.size() && b < right.size()) {
        const bool digitA = std::isdigit(static_cast<unsigned char>(left[a])) != 0;
        const bool digitB = std::isdigit(static_cast<unsigned char>(right[b])) != 0;
        if (!digitA || !digitB) {
            if (left[a] != right[b]) {
                return left[a] < right[b];
            }
            ++a;
            ++b;
            continue;
        }
        const size_t endA = left.find_first_not_of("0123456789", a);
        const size_t endB = right.find_first_not_of("0123456789", b);
        const std::string numberA = left.substr(a, endA == std::string::npos ? std::string::npos : endA - a);
        const std::string numberB = right.substr(b, endB == std::string::npos ? std::string::npos : endB - b);
        const std::string trimmedA = numberA.substr(std::min(numberA.find_first_not_of('0'), numberA.size()));
        const std::string trimmedB = numberB.substr(std::min(numberB.find_first_not_of('0'), numberB.size()));
        if (trimmedA.size() != trimmedB.size()) {
            return trimmedA.size() < trimmedB.size();
        }
        if (trimmedA != trimmedB) {
            return trimmedA < trimmedB;
        }
        a += numberA.size();
        b += numberB.size();
    }
    return left.size() - a < right.size() - b;
}

}  // namespace

std::vector<std::shared_ptr<const Template>> LoadTemplateFolder(const std::string& folder) {
    std::vector<std::string> paths = Resources::RegisteredPaths<Template>(folder);
    for (std::string& file : Resources::ContentFilePaths(folder, ".json")) {
        paths.push_back(std::move(file));
    }
    std::sort(paths.begin(), paths.end(), NaturalLess);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<std::shared_ptr<const Template>> found;
    for (const std::string& path : paths) {
        if (std::shared_ptr<const Template> loaded = LoadTemplate(path)) {
            found.push_back(std::move(loaded));
        }
    }
    return found;
}

}  // namespace engine
