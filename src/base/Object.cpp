#include "base/Object.h"

#include <vector>

#include "base/Error.h"

namespace zt {
namespace {

// A slot's generation moves on when its object goes, which outdates every Lifetime that names it.
struct Slots {
    std::vector<uint32_t> generations{1}; // slot 0 is what an empty Lifetime names
    std::vector<uint32_t> free;
};

// Never destroyed, since static objects may outlast it.
Slots& TheSlots() {
    static auto* slots = [] {
        auto* made = new Slots;
        detail::slotGenerations = &made->generations;
        return made;
    }();
    return *slots;
}

} // namespace

std::vector<uint32_t>* detail::slotGenerations = nullptr;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _lifetime._slot = slots.free.back();
    _lifetime._generation = slots.generations[_lifetime._slot];
    slots.free.pop_back();
}

Object::~Object() { EndLifetime(); }

void Object::EndLifetime() {
    if (!_lifetime.IsAlive()) return;
    // 0 is kept for the empty lifetime.
    uint32_t& generation = TheSlots().generations[_lifetime._slot];
    if (++generation == 0) generation = 1;
    TheSlots().free.push_back(_lifetime._slot);
}

void ThrowNullReference() { throw Error(ErrorKind::NullReference, "The object is missing or has been destroyed"); }

} // namespace zt
