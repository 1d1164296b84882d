// A live copy of a template for a load-time check to read: built under an inactive holder, so none of
// its behaviours wakes or runs, and removed with its holder at the end of the frame.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class TemplateProbe {
public:
    explicit TemplateProbe(const engine::Template& source)
        : holder(engine::GameObject::Create("TemplateProbe")) {
        holder->SetActive(false);
        copy = engine::Instantiate(source, holder.get());
    }
    ~TemplateProbe() { engine::Destroy(holder.get()); }
    TemplateProbe(const TemplateProbe&) = delete;
    TemplateProbe& operator=(const TemplateProbe&) = delete;

    engine::GameObject& root() const { return *copy; }

private:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> copy;
};

}  // namespace game
