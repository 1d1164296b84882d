// Accessors that need the full GameObject.
#include "engine/core/GameObject.h"

namespace engine {

const std::string& Component::name() const {
    return owner->name();
}
const std::string& Component::tag() const {
    return owner->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}

}  // namespace engine
