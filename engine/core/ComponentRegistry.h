// Component types by name, for content that names them ("GunsStatus"): each registered type can be
// added to an object, and, when it declares SELKA_FIELDS, have a field set by name from JSON through
// the field readers. Setting a field never throws; a refusal says why in words a content author reads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldJson.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

// Empty reason on success.
struct FieldSetResult {
    std::string reason;
    bool succeeded() const { return reason.empty(); }
};

struct ComponentType {
    std::string name;
    std::function<Component*(GameObject& target)> create;
    // The component must be of this type.
    std::function<FieldSetResult(Component& component, std::string_view field, const nlohmann::json& value)>
        setField;
    // Whether setField would take the value, without a live component.
    std::function<FieldSetResult(std::string_view field, const nlohmann::json& value)> checkField;
};

namespace detail {

struct FieldProbe {
    template <class Field>
    void operator()(const char*, Field&) {}
};

template <class T>
concept HasFields = requires(T& self, FieldProbe& probe) {
    T::Fields(self, probe);
};

std::string NoSuchField(std::string_view type, std::string_view field);
std::string WrongValue(std::string_view type, std::string_view field, const nlohmann::json& value);

template <class T>
FieldSetResult SetField(T& component, std::string_view type, std::string_view field,
                        const nlohmann::json& value) {
    if constexpr (HasFields<T>) {
        bool taken = false;
        bool found = VisitField(component, field,
                                [&](const char*, auto& member) { taken = ReadJsonValue(value, member); });
        if (!found) {
            return {NoSuchField(type, field)};
        }
        return {taken ? std::string() : WrongValue(type, field, value)};
    } else {
        (void)component;
        (void)value;
        return {NoSuchField(type, field)};
    }
}

}  // namespace detail

class ComponentRegistry {
public:
    // Registering a name again replaces its type.
    template <class T>
    static void Register(std::string name) {
        ComponentType type;
        type.name = name;
        type.create = [](GameObject& target) -> Component* { return target.AddComponent<T>(); };
        type.setField = [name](Component& component, std::string_view field, const nlohmann::json& value) {
            return detail::SetField(static_cast<T&>(component), name, field, value);
        };
        type.checkField = [name](std::string_view field, const nlohmann::json& value) {
            // A detached instance only lends its field types; it never joins the world.
            T scratch;
            return detail::SetField(scratch, name, field, value);
        };
        Types()[std::move(name)] = std::move(type);
    }

    // Null for a name never registered.
    static const ComponentType* Find(std::string_view name);

private:
    static std::map<std::string, ComponentType, std::less<>>& Types();
};

}  // namespace engine
