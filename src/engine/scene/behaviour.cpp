/*
 * Walks one list of running behaviours for each phase of the frame. A behaviour joins the list
 * when it begins to run, and both update phases make any Start that is due before their own calls.
 * Only Update prunes the list, so a behaviour that stops and resumes between two prunings keeps
 * its place.
 */
#include "engine/scene/behaviour.h"

namespace engine {

void Behaviour::OnRunningChanged() {
    if (!IsRunning()) return StopAllRoutines();

    BehaviourLoop& loop = BehaviourLoop::Instance();
    if (!std::exchange(isListed, true)) loop.behaviours.emplace_back(this);
    loop.hasNewcomers |= !isStarted;
}

template <class Call>
void BehaviourLoop::ForEachRunning(Call call) {
    // By index, because a call may add to the list.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i].Get();
        if (behaviour && behaviour->IsRunning()) call(*behaviour);
    }
}

void BehaviourLoop::StartNewcomers() {
    // Repeats because a Start may set further behaviours running. The flag is cleared before the
    // pass so that their request survives it.
    while (std::exchange(hasNewcomers, false)) {
        ForEachRunning([](Behaviour& behaviour) {
            if (!std::exchange(behaviour.isStarted, true)) behaviour.Start();
        });
    }
}

void BehaviourLoop::FixedUpdate() {
    StartNewcomers();
    ForEachRunning([](Behaviour& behaviour) {
        // A behaviour that began to run during this pass is passed over until it has had its
        // Start.
        if (behaviour.isStarted && behaviour.hasFixedUpdate) behaviour.FixedUpdate();
    });
}

void BehaviourLoop::Update() {
    // The assignment also clears isListed on those dropped, so OnRunningChanged can list them
    // again.
    std::erase_if(behaviours, [](const Ref<Behaviour>& behaviour) {
        return !behaviour || !(behaviour->isListed = behaviour->IsRunning());
    });
    StartNewcomers();
    ForEachRunning([](Behaviour& behaviour) {
        if (behaviour.isStarted && behaviour.hasUpdate) behaviour.Update();
    });
}

void BehaviourLoop::Pause(bool isPaused) {
    ForEachRunning([isPaused](Behaviour& behaviour) { behaviour.OnPause(isPaused); });
}

void BehaviourLoop::Quit() {
    ForEachRunning([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

}  // namespace engine
