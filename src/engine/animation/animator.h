#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/current.h"
#include "engine/base/hash.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimatedProperty;
struct AnimationClip;
struct AnimatorController;

/// A component with this base hears the clip events of the Animator on its object.
class AnimationEventListener {
public:
    virtual void OnAnimationEvent(std::string_view method, const std::string& text) = 0;

protected:
    ~AnimationEventListener() = default;
};

/// Plays the states of a controller on its object and those below it. States and parameters go by their NameHash.
///
/// A state is a whole pose: what only other states key goes back to the value it had before anything played.
/// Disabling an animator forgets its state, but a state asked for while it is disabled plays once it is enabled.
class Animator final : public Component {
public:
    /// Starts a state anew, from the fraction `normalizedOffset` of it, fading in over the fraction
    /// `normalizedTransition` of its length. With no transition the objects are posed before this returns.
    /// There is one layer: 0, or -1 for no particular one.
    void CrossFade(int32_t stateHash, float normalizedTransition, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInSeconds(int32_t stateHash, float seconds);

    // A parameter that the controller does not use is ignored.
    void SetFloat(int32_t parameterHash, float value);
    void SetInteger(int32_t parameterHash, int value) { SetFloat(parameterHash, static_cast<float>(value)); }
    /// It stays set until a transition uses it.
    void SetTrigger(int32_t parameterHash) { SetFloat(parameterHash, 1); }
    float GetFloat(int32_t parameterHash) const;

    /// In seconds; 0 when no clip has that name.
    float ClipLength(std::string_view name) const;
    bool HasState(int32_t stateHash) const;
    /// The hash of the state that plays, or has played to its end; 0 when there is none.
    int32_t CurrentState() const;

    template <class Visitor>
    void ListFields(Visitor&& visit) {
        visit("controller", controller);
        visit("unscaledTime", isOnUnscaledTime);
    }
    void OnLoaded(const Content& source);

private:
    friend class AnimatorLoop;

    /// One of the controller's channels, on this animator's objects.
    struct Binding {
        Ref<Component> target;
        const AnimatedProperty* property;
        Vector4 rest;
        Vector4 shown;
        Vector4 fadingFrom;
        /// The last state or the current one keys it.
        bool isMoved = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    const AnimationClip* FindState(int32_t stateHash) const;
    void Enter(const AnimationClip& state, float fadeSeconds, float startTime = 0);
    void Advance();
    void TakeTransition();
    /// False when a listener has changed the state.
    bool SendDueEvents();
    void Pose();
    void Show(Binding& binding, Vector4 value) const;

    Asset<AnimatorController> controller;
    bool isOnUnscaledTime = false;

    std::vector<Binding> bindings;
    std::map<int32_t, float> parameters;
    const AnimationClip* clip = nullptr;
    float time = 0;
    float fadeTime = 0;
    float fadeLength = 0;
    size_t nextEvent = 0;
    uint32_t entries = 0;
    bool isSettled = false;
    bool isListed = false;
};

/// Advances the running animators, in the order in which they began to run.
class AnimatorLoop : public Current<AnimatorLoop> {
public:
    void Update();

private:
    friend class Animator;

    std::vector<Ref<Animator>> animators;
};

}  // namespace engine
