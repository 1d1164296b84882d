// A live copy of a catalogue template, made only to read its components' stats: it is built under an
// inactive holder, so none of its behaviours runs, and goes with the holder when the probe goes.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class CatalogueProbe {
public:
    // Entry `index` of `list`; an index past the list makes an empty probe, with a log line.
    CatalogueProbe(const std::vector<engine::Template>& list, int index);
    ~CatalogueProbe();
    CatalogueProbe(const CatalogueProbe&) = delete;
    CatalogueProbe& operator=(const CatalogueProbe&) = delete;

    // The component of the copy's root; null for an empty probe or a root without one.
    template <class T>
    T* Get() const {
        return copy ? copy->GetComponent<T>() : nullptr;
    }

private:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> copy;
};

}  // namespace game
