/*
 * Computes each group's volume from its own setting, its exposed setting and the current snapshot.
 * TransitionTo records where the faders are, and SnapshotVolume derives their position from the
 * clock on demand, so nothing needs updating per frame.
 */
#include "engine/audio/mixing_desk.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/time.h"

namespace engine {

MixingDesk::Group& MixingDesk::GroupExposing(std::string_view exposedName) {
    const auto found = std::ranges::find(Groups, exposedName, &Group::ExposedAs);
    if (found == Groups.end()) throw std::invalid_argument(fmt::format("The mixer exposes no '{}'", exposedName));
    return *found;
}

float MixingDesk::Gain(size_t group) const {
    if (Groups[group].Exposed <= AudioMixer::SilentDecibels) return 0;
    // Decibels add up before they become a factor: -6, -14 and 0 make -20, which gives 0.1.
    return std::pow(10.0f, (Groups[group].Volume + Groups[group].Exposed + SnapshotVolume(group)) / 20);
}

void MixingDesk::TransitionTo(size_t nextSnapshot, float seconds) {
    // This must come before the snapshot and the clock change, because SnapshotVolume reads both.
    // A fade that is interrupted thus continues from where it had got to.
    for (size_t i = 0; i < Groups.size(); ++i) Groups[i].FadingFrom = SnapshotVolume(i);
    snapshot = nextSnapshot;
    transitionStart = Time::Unscaled();
    transitionLength = seconds;
}

float MixingDesk::SnapshotVolume(size_t group) const {
    if (Snapshots.empty()) return 0;
    const auto elapsed = static_cast<float>(Time::Unscaled() - transitionStart);
    // A length of 0 jumps straight to the snapshot and avoids a division by zero.
    const float progress = transitionLength > 0 ? elapsed / transitionLength : 1;
    return Lerp(Groups[group].FadingFrom, Snapshots[snapshot].Volumes[group], progress);
}

void Load(const Content& from, MixingDesk& desk) {
    FieldReader reader(from);
    // Groups are read first because the snapshots below look for their names.
    for (const auto& [name, fields] : reader.TakeRequired("groups").Members()) {
        MixingDesk::Group& group = desk.Groups.emplace_back(MixingDesk::Group{name.Text()});
        FieldReader groupReader(fields);
        groupReader("exposedAs", group.ExposedAs);
        groupReader("volume", group.Volume);
        groupReader.RefuseUnknownKeys();
    }
    for (const auto& [name, volumes] : reader.TakeRequired("snapshots").Members()) {
        MixingDesk::Snapshot& snapshot = desk.Snapshots.emplace_back(MixingDesk::Snapshot{name.Text()});
        FieldReader volumeReader(volumes);
        // Adds one volume per group in the order of Groups, so the same index serves both lists.
        for (const MixingDesk::Group& group : desk.Groups) volumeReader(group.Name, snapshot.Volumes.emplace_back());
        volumeReader.RefuseUnknownKeys();
    }
    reader.RefuseUnknownKeys();
}

}  // namespace engine
