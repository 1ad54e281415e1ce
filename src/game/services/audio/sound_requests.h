#pragma once

#include <optional>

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
    /// Raises the pitch by so many of the sound's steps.
    std::optional<float> PitchStepMultiplier;
};

struct StopSoundRequest {
    ecs::Entity SoundsSourceEntity;
    game::SoundId SoundId{};
};

}  // namespace game
