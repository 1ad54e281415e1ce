#pragma once

#include "engine/ecs/entity.h"
#include "game/data/ids/sound_id.h"

namespace game {

/// Plays a sound that belongs to no object.
struct PlayUiSoundRequest {
    game::SoundId SoundId{};
};

/// Plays a sound on one of the channels of an entity's SoundsSource.
struct PlaySoundRequest {
    ecs::Entity SoundsSourceEntity;
    game::SoundId SoundId{};
    float PitchStepMultiplier = 0;
};

struct StopSoundRequest {
    ecs::Entity SoundsSourceEntity;
    game::SoundId SoundId{};
};

}  // namespace game
