/*
 * Takes running animators through transitions, clip events and posing, in that order, and writes
 * the blended values to their objects. Loading binds each channel of the controller to a
 * component, so a track reaches its target by index. Every state starts in Enter, which keeps the
 * values shown now as the start of the fade; Pose then leads the moved channels on from there.
 * Listeners and property setters may change the state midway, so Enter and OnDisable raise
 * `entries`, which tells loops still running to stop.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

// Angles turn the short way: `from` is first rewritten as the equal angle nearest to `to`. From
// 350 to 10 it becomes -10, so half the weight gives 0 and not 180. A switch has no middle and
// takes the new value at once.
Vector4 Blend(PropertyKind kind, Vector4 from, Vector4 to, float weight) {
    if (weight >= 1 || kind == PropertyKind::Switch) return to;
    if (kind == PropertyKind::Angles) {
        for (int i = 0; i < 3; ++i) from[i] = to[i] - DeltaAngle(from[i], to[i]);
    }
    return LerpUnclamped(from, to, weight);
}

}  // namespace

void Animator::OnLoaded(const Content& source) {
    source.Require(controller != nullptr, "an animator with a controller");
    parameters = controller->Parameters;
    for (const auto& [pathNode, name] : controller->Channels) {
        const Content path(pathNode, &Object());
        const GameObject& object = FollowObjectPath(path);
        if (!object.IsWithin(Object())) path.FailExpecting(fmt::format("a path within '{}'", Object().Name()));

        const auto properties = AnimatedProperty::Named(name);
        const auto found = std::ranges::find_if(properties, [&](auto* property) { return property->Find(object); });
        if (found == properties.end()) path.FailExpecting(fmt::format("an object whose {} can be animated", name));
        // Pushed in the order of the channels, because AnimationTrack::Channel serves as an index
        // into bindings.
        bindings.push_back({(*found)->Find(object), *found});
    }
}

void Animator::CrossFade(int32_t stateHash, float normalizedTransition, int layer, float normalizedOffset) {
    if (layer > 0) return Log::Warning("The animator of '{}' has no layer {}", Object().Path(), layer);
    if (const AnimationClip* state = FindState(stateHash)) {
        Enter(*state, normalizedTransition * state->Length, Clamp01(normalizedOffset) * state->Length);
    }
}

void Animator::CrossFadeInSeconds(int32_t stateHash, float seconds) {
    if (const AnimationClip* state = FindState(stateHash)) Enter(*state, seconds);
}

void Animator::SetFloat(int32_t parameterHash, float value) {
    if (const auto found = parameters.find(parameterHash); found != parameters.end()) found->second = value;
}

float Animator::GetFloat(int32_t parameterHash) const {
    const auto found = parameters.find(parameterHash);
    return found == parameters.end() ? 0 : found->second;
}

float Animator::ClipLength(std::string_view name) const {
    if (!controller) return 0;
    const auto found = std::ranges::find(controller->Clips, name, &AnimationClip::Name);
    return found == controller->Clips.end() ? 0 : found->Length;
}

bool Animator::HasState(int32_t stateHash) const {
    return controller && controller->Find(stateHash);
}

int32_t Animator::CurrentState() const {
    return clip ? clip->Hash : 0;
}

void Animator::OnEnable() {
    if (!controller) return;
    // isListed outlasts OnDisable until the next update, so switching off and on in between does
    // not list the animator twice.
    if (!std::exchange(isListed, true)) AnimatorLoop::Instance().animators.push_back(this);
    if (!clip && controller->Default) Enter(*controller->Find(*controller->Default), 0);
}

void Animator::OnDisable() {
    clip = nullptr;
    ++entries;
}

const AnimationClip* Animator::FindState(int32_t stateHash) const {
    if (HasState(stateHash)) return controller->Find(stateHash);
    Log::Warning("The animator of '{}' has no state with the hash {}", Object().Path(), stateHash);
    return nullptr;
}

void Animator::Enter(const AnimationClip& state, float fadeSeconds, float startTime) {
    for (Binding& binding : bindings) {
        // Read only now, so that it is what layout and other code made of the value in content.
        if (!binding.isMoved && binding.target) binding.rest = binding.shown = binding.property->Get(*binding.target);
        binding.fadingFrom = binding.shown;
    }
    // Channels of the earlier state stay marked, so that Pose can lead them back to rest. This has
    // to follow the loop above, which reads `rest` only from unmarked channels.
    for (const AnimationTrack& track : state.Tracks) bindings[track.Channel].isMoved = true;

    clip = &state;
    ++entries;
    time = startTime;
    fadeTime = 0;
    fadeLength = fadeSeconds;
    const auto firstEvent = std::ranges::lower_bound(state.Events, startTime, {}, &AnimationClipEvent::Time);
    nextEvent = static_cast<size_t>(firstEvent - state.Events.begin());
    isSettled = false;
    if (fadeSeconds <= 0) Pose();
}

void Animator::Advance() {
    TakeTransition();
    if (!clip || isSettled) return;

    const float delta = isOnUnscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxDelta) : Time::Delta();
    fadeTime += delta;
    time += delta * clip->Speed * (clip->SpeedParameter ? std::max(GetFloat(*clip->SpeedParameter), 0.0f) : 1);
    if (!SendDueEvents()) return;
    // With a length of 1 and a time of 2.3 this wraps twice, to 0.3, and sends the events of each
    // cycle on the way.
    while (clip->IsLooped && time >= clip->Length) {
        time -= clip->Length;
        nextEvent = 0;
        if (!SendDueEvents()) return;
    }

    const bool hasEnded = !clip->IsLooped && time >= clip->Length;
    // Set before Pose, because code that posing runs may enter another state, which clears it
    // again.
    isSettled = hasEnded && fadeTime >= fadeLength;
    Pose();
    if (hasEnded && clip && clip->Next) Enter(*controller->Find(*clip->Next), clip->NextFade);
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : controller->Transitions) {
        if (transition.From && *transition.From != CurrentState()) continue;
        float& value = parameters[transition.Parameter];
        // An integer keeps its value, so a transition to the state that already plays is passed
        // over; it would restart at each update. A trigger is cleared as it is read, and may
        // restart the current state.
        const bool holds = transition.Equals
                               ? value == static_cast<float>(*transition.Equals) && transition.To != CurrentState()
                               : std::exchange(value, 0) != 0;
        if (holds) return Enter(*controller->Find(transition.To), transition.Fade);
    }
}

bool Animator::SendDueEvents() {
    const uint32_t entry = entries;
    while (entries == entry && nextEvent < clip->Events.size() && clip->Events[nextEvent].Time <= time) {
        // Moved on before the listeners are called, since one of them may enter a state, which
        // sets nextEvent anew.
        const AnimationClipEvent& event = clip->Events[nextEvent++];
        for (auto* listener : Object().GetComponents<AnimationEventListener>()) {
            listener->OnAnimationEvent(event.Method, event.Text);
        }
    }
    return entries == entry;
}

void Animator::Pose() {
    // Switching an object on or off runs other code, which may disable this animator or give it another state.
    const AnimationClip& state = *clip;
    const uint32_t entry = entries;

    float at = std::min(time, state.Length);
    if (state.IsLooped && state.OffsetParameter) {
        // With a length of 2, a time of 1.5 and an offset of 0.5, 0.75 + 0.5 leaves 0.25 of a
        // cycle, or 0.5 seconds. Events ignore the offset.
        at = glm::fract(time / state.Length + GetFloat(*state.OffsetParameter)) * state.Length;
    }
    for (size_t channel = 0; channel < bindings.size() && entries == entry; ++channel) {
        Binding& binding = bindings[channel];
        if (!binding.isMoved) continue;
        const auto track = std::ranges::find(state.Tracks, channel, &AnimationTrack::Channel);
        const bool isKeyed = track != state.Tracks.end();
        // A channel that this state does not key is let go once the fade is over, after one last
        // write of its rest value. Decided before Show, since a setter may enter a state that
        // marks the channel again.
        binding.isMoved = isKeyed || fadeTime < fadeLength;
        Show(binding, isKeyed ? track->At(at) : binding.rest);
    }
}

void Animator::Show(Binding& binding, Vector4 value) const {
    const float weight = fadeLength > 0 ? fadeTime / fadeLength : 1;
    // Stored before the setter runs, because a state entered from there starts its fade from
    // `shown`.
    binding.shown = Blend(binding.property->Kind, binding.fadingFrom, value, weight);
    if (binding.target) binding.property->Set(*binding.target, binding.shown);
}

void AnimatorLoop::Update() {
    // By index, because a clip may switch on objects with animators of their own.
    for (size_t i = 0; i < animators.size(); ++i) {
        if (Animator* animator = animators[i].Get(); animator && animator->IsRunning()) animator->Advance();
    }
    // Dropped only after the loop, so that the indices above hold. Clearing isListed lets OnEnable
    // list the animator again.
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        if (animator) animator->isListed = animator->IsRunning();
        return !animator || !animator->isListed;
    });
}

}  // namespace engine
