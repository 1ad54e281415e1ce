#pragma once

#include <ostream>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/data/ids/sound_id.h"

namespace game {

/// The sources that the UI's sounds are played on, heard as a player hears them: what each plays now, and what began
/// to play from one frame to the next. It goes with the boot scene, so a test attaches it again after a restart.
class UiVoices final : public engine::Behaviour {
public:
    /// Listens to the game that runs now.
    static UiVoices& Attach();

    /// What each voice plays, in the order of the voices; None for one that is silent or muted.
    std::vector<SoundId> Playing() const;
    /// The sounds that have begun since the last call, in the order heard.
    std::vector<SoundId> TakeBegun();

private:
    void Update() override;
    SoundId SoundOf(const engine::AudioSource& voice) const;

    std::vector<Ref<engine::AudioSource>> voices;
    std::unordered_map<const engine::AudioClip*, SoundId> soundOfClip;
    std::vector<SoundId> heard;
    std::vector<SoundId> begun;
};

/// Names the sound in a failure.
inline void PrintTo(SoundId id, std::ostream* out) {
    *out << NameOf(id);
}

}  // namespace game
