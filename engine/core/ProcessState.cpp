// Resets run in registration order; a reset that itself touches another ProcessLocal for the first
// time registers it during the walk, so the walk goes by index and reaches it too, and calls a copy
// of each reset, since a registration may move the list.
#include "engine/core/ProcessState.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
    ProcessState::Lifetime lifetime;
    std::function<void()> reset;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void ResetWhere(bool includeSettings) {
    for (std::size_t index = 0; index < Entries().size(); ++index) {
        if (includeSettings || Entries()[index].lifetime == ProcessState::Lifetime::Runtime) {
            std::function<void()> reset = Entries()[index].reset;
            reset();
        }
    }
}

}  // namespace

void ProcessState::Register(Lifetime lifetime, std::function<void()> reset) {
    Entries().push_back(Entry{lifetime, std::move(reset)});
}

void ProcessState::ResetRuntimeState() {
    ResetWhere(false);
}

void ProcessState::ResetAll() {
    ResetWhere(true);
}

}  // namespace engine
