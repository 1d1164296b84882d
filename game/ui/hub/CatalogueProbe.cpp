/*
 * The holder is switched off before the template is instantiated beneath it, because a copy made
 * under an active parent would start its behaviours; a bad index leaves both references null.
 */
#include "game/ui/hub/CatalogueProbe.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

CatalogueProbe::CatalogueProbe(const std::vector<engine::Template>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        engine::Log::Warning("CatalogueProbe: no catalogue entry " + std::to_string(index));
        return;
    }
    holder = engine::GameObject::Create("CatalogueProbe");
    holder->SetActive(false);
    copy = engine::Instantiate(list[static_cast<size_t>(index)], holder.get());
}

CatalogueProbe::~CatalogueProbe() {
    if (holder) {
        engine::Destroy(holder.get());
    }
}

}  // namespace game
