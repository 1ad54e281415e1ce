#pragma once

#include "engine/ecs/entity.h"
#include "game/game.h"

namespace game {

/// A bonus of soft currency that waits for its rewarded video.
struct ExtraCurrency {
    ecs::Entity IssuerEntity;
    int Currency = 0;
};

struct ExtraCurrencyProcessedEvent {
    bool IsSuccessfully = false;
};

}  // namespace game
