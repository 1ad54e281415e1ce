#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {

/// A component that takes part in the frame loop while it is running, and can host routines.
class Behaviour : public Component {
public:
    /// Runs `routine` up to its first wait. It ends early when this behaviour stops running.
    void StartRoutine(Routine routine) { Routines::Start(routinesOwner, std::move(routine)); }
    void StopAllRoutines() { routinesOwner.ExpireHandles(); }

private:
    friend class BehaviourLoop;

    // Subclasses override these. Being private, the defaults are only ever reached by a behaviour that does not.

    /// Once, before its first Update or FixedUpdate.
    virtual void Start() {}
    virtual void Update() { hasUpdate = false; }
    virtual void FixedUpdate() { hasFixedUpdate = false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    void OnRunningChanged() final;

    Tracked routinesOwner;
    bool isListed = false;
    bool isStarted = false;
    bool hasUpdate = true;
    bool hasFixedUpdate = true;
};

/// Calls the running behaviours, in the order in which they began to run.
class BehaviourLoop : public Current<BehaviourLoop> {
public:
    void StartNewcomers();
    void FixedUpdate();
    void Update();
    void Pause(bool isPaused);
    void Quit();

private:
    friend class Behaviour;

    template <class Call>
    void ForEachRunning(Call call);

    std::vector<Ref<Behaviour>> behaviours;
    bool hasNewcomers = false;
};

}  // namespace engine
