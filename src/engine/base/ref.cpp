#include "engine/base/ref.h"

#include <stdexcept>

namespace engine {
namespace {

/// A slot's generation moves on when its holder dies, which is all that a ticket needs to see. Slot 0 is nobody's.
struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> vacant;
};

/// Never destroyed: handles in static storage may still be asked while the program exits.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        life.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        Life::generations = slots.generations.data();
    } else {
        life.slot = slots.vacant.back();
        slots.vacant.pop_back();
    }
    life.generation = slots.generations[life.slot];
}

Tracked::~Tracked() {
    ExpireHandles();
    AllSlots().vacant.push_back(life.slot);
}

void Tracked::ExpireHandles() {
    life.generation = ++AllSlots().generations[life.slot];
}

void ThrowDeadHandle() {
    throw std::logic_error("Used a handle that is empty or whose target is gone");
}

}  // namespace engine
