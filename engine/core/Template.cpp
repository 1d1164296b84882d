// Instantiation brackets the builder in a construction batch of the runtime.
#include "engine/core/Template.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

GameObject* Build(const Template& source, GameObject* parent, const std::function<void(GameObject&)>& place) {
    Runtime& runtime = Runtime::Current();
    runtime.BeginConstruction();
    GameObject* root = runtime.CreateObject(source.name, parent);
    // The objects stay inert until EndConstruction, so Awake already sees what the builder and the
    // placement set.
    if (source.build) {
        source.build(*root);
    }
    // Placement follows the builder, so it overrides any position or rotation the builder gave the
    // root.
    if (place) {
        place(*root);
    }
    runtime.EndConstruction();
    return root;
}

}  // namespace

GameObject* Instantiate(const Template& source, GameObject* parent) {
    return Build(source, parent, {});
}

GameObject* Instantiate(const Template& source, Vector3 position, float rotation, GameObject* parent) {
    return Build(source, parent, [position, rotation](GameObject& root) {
        root.transform().SetPosition(position);
        // Under a parent turned by 90 degrees, a rotation of 30 is stored as -60 locally.
        root.transform().SetRotation(rotation);
    });
}

}  // namespace engine
