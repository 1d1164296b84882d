// Registration order is part of the digest, so registrations happen at fixed points of start-up.
#include "engine/core/RandomRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct Entry {
    int id;
    std::string name;
    RandomRegistry::StateSource source;
};

// Registrations belong to the run whose objects made them.
struct Registrations {
    std::vector<Entry> entries;
    int nextId = 1;
};

// A runtime reset empties the list and restarts ids at 1, so an id means something only within the
// run that got it.
Registrations& Registered() {
    static ProcessLocal<Registrations> registered(ProcessState::Lifetime::Runtime);
    return registered.Get();
}

class Fnv1a {
public:
    // Shifting takes the low byte first on any machine, so the digest does not depend on byte
    // order.
    void Add(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            AddByte(static_cast<uint8_t>(word >> shift));
        }
    }
    void Add(const std::string& text) {
        for (char character : text) {
            AddByte(static_cast<uint8_t>(character));
        }
    }
    void Add(const Random::State& state) {
        Add(state.x);
        Add(state.y);
        Add(state.z);
        Add(state.w);
    }
    uint64_t value() const { return hash; }

private:
    void AddByte(uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    uint64_t hash = 14695981039346656037ull;
};

}  // namespace

int RandomRegistry::Add(std::string name, StateSource source) {
    int id = Registered().nextId++;
    Registered().entries.push_back({id, std::move(name), std::move(source)});
    return id;
}

void RandomRegistry::Remove(int id) {
    // The remaining entries keep their order, which the digest depends on; an unknown id removes
    // nothing.
    std::erase_if(Registered().entries, [id](const Entry& entry) { return entry.id == id; });
}

uint64_t RandomRegistry::Digest() {
    Fnv1a hash;
    // Reads the state without taking a step, so making a digest does not change later global
    // rolls.
    hash.Add(Random::Global().state());
    for (const Entry& entry : Registered().entries) {
        hash.Add(entry.name);
        // Each digest calls the source afresh, so it must stay callable until removed. It must not
        // add or remove registrations, since this loop is walking the list.
        hash.Add(entry.source());
    }
    return hash.value();
}

}  // namespace engine
