/*
 * Connects the mixer handles to their desks. Loading resolves a path to a desk that Audio shares,
 * plus an index for a group or snapshot; the calls then forward to that desk and leave an empty
 * handle without effect.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixing_desk.h"

namespace engine {
namespace {

/// The desk of "Audio/Mixer/Music", and the place of "Music" in one of its lists.
template <class Part>
std::pair<std::shared_ptr<MixingDesk>, size_t> LoadPart(const Content& from, std::vector<Part> MixingDesk::*list,
                                                        std::string_view what) {
    // An unset field gives an empty desk and index 0.
    if (from.IsNull()) return {};
    const std::string& path = from.Text();
    // The mixer's path has slashes of its own, so the last one divides. In "Audio/Mixer/Music" it
    // is at 11, which leaves "Audio/Mixer" and "Music".
    const size_t slash = path.rfind('/');
    const std::string expectation = fmt::format("a mixer's path, a slash and one of its {}", what);
    from.Require(slash != std::string::npos, expectation);

    const auto desk = Audio::Instance().Desk(path.substr(0, slash), from.Where());
    const std::vector<Part>& parts = *desk.*list;
    const auto found = std::ranges::find(parts, path.substr(slash + 1), &Part::Name);
    from.Require(found != parts.end(), expectation);
    // The handle keeps a position and not a pointer, so the desk's lists must keep their order
    // once loaded.
    return {desk, found - parts.begin()};
}

}  // namespace

void AudioMixer::SetVolume(std::string_view exposedName, float decibels) const {
    // The desk throws for an unknown name, but an empty handle ignores every name.
    if (desk) desk->GroupExposing(exposedName).Exposed = decibels;
}

float AudioMixerGroup::Gain() const {
    return desk ? desk->Gain(index) : 1;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (desk) desk->TransitionTo(index, seconds);
}

void Load(const Content& from, AudioMixer& mixer) {
    mixer.desk = from.IsNull() ? nullptr : Audio::Instance().Desk(from.Text(), from.Where());
}

void Load(const Content& from, AudioMixerGroup& group) {
    std::tie(group.desk, group.index) = LoadPart(from, &MixingDesk::Groups, "groups");
}

void Load(const Content& from, AudioMixerSnapshot& snapshot) {
    std::tie(snapshot.desk, snapshot.index) = LoadPart(from, &MixingDesk::Snapshots, "snapshots");
}

}  // namespace engine
