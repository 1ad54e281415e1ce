#pragma once

#include <array>
#include <bit>
#include <optional>

#include "engine/physics/collider_grid.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/member_list.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solid.h"

namespace engine {

/// What the running bodies, colliders and listeners have joined.
struct Physics::World {
    static constexpr int LayerCount = 32;

    World();

    template <class Visit>
    void ForEachGrid(LayerMask layers, Visit visit) {
        for (uint32_t bits = layers.Bits; bits != 0; bits &= bits - 1) visit(Grids[std::countr_zero(bits)]);
    }

    /// For each layer, those that it meets.
    std::array<LayerMask, LayerCount> MetLayers;
    std::array<ColliderGrid, LayerCount> Grids;
    MemberList<Rigidbody> Bodies;
    MemberList<Solid> Solids;
    ContactTracker Contacts;
    /// Its pools are large, so it is made for the first solid.
    std::optional<engine::Simulation> Simulation;
    uint64_t LastVisit = 0;
};

}  // namespace engine
