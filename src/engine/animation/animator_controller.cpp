/*
 * Builds a controller from content and refuses names of states that do not exist. The states are
 * read first, because the default, the transitions and each `next` are checked against them. On
 * the way, the tracks of all clips are gathered into shared channels, and parameters in use get
 * first values, which an explicit `parameters` map then overrides.
 */
#include "engine/animation/animator_controller.h"

#include "engine/base/hash.h"

namespace engine {
namespace {

// Animator dereferences what Find returns for these hashes without a check, so a name that is no
// state has to fail here.
int32_t StateHash(const Content& name, const AnimatorController& controller) {
    const int32_t hash = NameHash(name.Text());
    name.Require(controller.Find(hash) != nullptr, "the name of one of the states");
    return hash;
}

// Tracks of different clips with the same path and property share one index, so that a fade can
// lead from one clip's value to the other's. Paths are compared as text.
size_t ChannelOf(const AnimationTrack& track, std::vector<AnimatorController::Channel>& channels) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].Path->Text == track.Path->Text && channels[i].Property == track.Property) return i;
    }
    channels.push_back({track.Path, track.Property});
    return channels.size() - 1;
}

void LoadStates(const Content& states, AnimatorController& controller) {
    for (const auto& [name, state] : states.Members()) {
        AnimationClip& clip = controller.Clips.emplace_back(state.As<AnimationClip>());
        if (clip.Name.empty()) clip.Name = name.Text();
        clip.Hash = NameHash(name.Text());
        for (AnimationTrack& track : clip.Tracks) track.Channel = ChannelOf(track, controller.Channels);
        if (clip.SpeedParameter) controller.Parameters.emplace(*clip.SpeedParameter, 1);
        if (clip.OffsetParameter) controller.Parameters.emplace(*clip.OffsetParameter, 0);
    }
    // A second pass, since `next` may name a state further down. Only the check matters here; the
    // hash is dropped.
    for (const auto& [name, state] : states.Members()) {
        if (const auto next = state.Find("next")) StateHash(*next, controller);
    }
}

AnimatorTransition LoadTransition(const Content& from, const AnimatorController& controller) {
    AnimatorTransition transition;
    FieldReader reader(from);
    if (const auto source = reader.Take("from")) transition.From = StateHash(*source, controller);
    transition.To = StateHash(reader.TakeRequired("to"), controller);
    // Keys of the branch not taken are never asked for, so a trigger together with `equals` is
    // refused below.
    if (const auto trigger = reader.Take("trigger")) {
        transition.Parameter = NameHash(trigger->Text());
    } else {
        transition.Parameter = NameHash(reader.TakeRequired("parameter").Text());
        transition.Equals = reader.TakeRequired("equals").As<int>();
    }
    reader("fade", transition.Fade);
    reader.RefuseUnknownKeys();
    return transition;
}

}  // namespace

const AnimationClip* AnimatorController::Find(int32_t stateHash) const {
    const auto found = std::ranges::find(Clips, stateHash, &AnimationClip::Hash);
    return found == Clips.end() ? nullptr : &*found;
}

void Load(const Content& from, AnimatorController& controller) {
    FieldReader reader(from);
    LoadStates(reader.TakeRequired("states"), controller);
    if (const auto name = reader.Take("default")) controller.Default = StateHash(*name, controller);
    if (const auto transitions = reader.Take("transitions")) {
        for (const Content& item : transitions->Items()) {
            controller.Transitions.push_back(LoadTransition(item, controller));
            controller.Parameters.emplace(controller.Transitions.back().Parameter, 0);
        }
    }
    if (const auto parameters = reader.Take("parameters")) {
        for (const auto& [name, value] : parameters->Members()) {
            controller.Parameters[NameHash(name.Text())] = value.As<float>();
        }
    }
    reader.RefuseUnknownKeys();
}

}  // namespace engine
