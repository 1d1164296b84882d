// The registry is process-wide: component types are the program's, not a world's.
#include "engine/core/ComponentRegistry.h"

#include "engine/core/ProcessState.h"

namespace engine {
namespace detail {
namespace {

// Structured values are named by kind, since a whole object in a log line helps nobody.
std::string DescribeValue(const nlohmann::json& value) {
    if (value.is_array()) {
        return "an array";
    }
    if (value.is_object()) {
        return "an object";
    }
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string NoSuchField(std::string_view type, std::string_view field) {
    return std::string(type) + " has no field " + std::string(field);
}

std::string WrongValue(std::string_view type, std::string_view field, const nlohmann::json& value) {
    return std::string(type) + "." + std::string(field) + " does not take " + DescribeValue(value);
}

}  // namespace detail

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

std::map<std::string, ComponentType, std::less<>>& ComponentRegistry::Types() {
    static ProcessLocal<std::map<std::string, ComponentType, std::less<>>> types(
        ProcessState::Lifetime::Setting);
    return types.Get();
}

}  // namespace engine
