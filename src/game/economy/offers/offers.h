#pragma once

#include "engine/base/large_number.h"
#include "engine/ecs/entity.h"
#include "game/bridge/lifecycle/activation.h"

// An offer is one entity of the level, which is Active while it runs. Its CurrentTime is the seconds that are left of
// the phase it is in. Screens answer it by attaching an event, and its system does the rest.

namespace game {

/// The player has accepted.
struct ApplyEvent {};

/// The player has closed the proposal.
struct DeclineEvent {};

/// Auto-tap is on offer, and runs only once the player has accepted.
struct Waiting {};

struct FreeCash {
    float CurrentTime = 0;
    LargeNumber CurrentReward;
    /// Grows when the player keeps passing the offer up.
    int Multiplier = 0;
};

struct ExtraGems {
    float CurrentTime = 0;
};

struct AutoTap {
    float CurrentTime = 0;
    /// Until the next mob is pushed.
    float TapDelayTime = 0;
    ecs::Entity TouchPointer;
};

struct FlyChestPropose {
    float CurrentTime = 0;
    LargeNumber CurrentReward;
    ecs::Entity FlyChestEntity;
};

}  // namespace game
