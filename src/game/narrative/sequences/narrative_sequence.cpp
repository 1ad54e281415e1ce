/*
 * Runs story sequences as a state machine whose state lies in NarrativeProgress: the active
 * sequence, the index of its current action and the state of that action. UpdateSequences picks a
 * sequence and then moves it on by at most one action per call. UpdateWaitingActions watches the
 * data that a waiting action has on the narrative entity, and marks the action completed when the
 * wait is over. The two work together through CurrentActionState alone.
 */
#include "game/narrative/sequences/narrative_sequence.h"

#include "engine/scene/component_type.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/level_requests.h"
#include "game/data/runtime_data.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/story_context.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

// The order of the period's list is the priority, as the first sequence that is not yet recorded
// and has its triggers met wins. Passing false keeps the start offset of the level in force.
Ref<NarrativeSequence> FindDueSequence(const StoryContext& story) {
    for (const auto& sequence : story.Period.Sequences) {
        if (Contains(story.Progress().CompletedSequencesIds, sequence->Id)) continue;
        if (AreTriggersMet(story, sequence->Triggers, false)) return sequence;
    }
    return nullptr;
}

void StartAction(const StoryContext& story, int index) {
    NarrativeProgress& progress = story.Progress();
    progress.CurrentActionIndex = index;
    // Set before Start, so that an action that does not return Done stays Active until
    // CompleteWhen ends its wait.
    progress.CurrentActionState = NarrativeActionState::Active;
    if (progress.ActiveSequence->GetActionByIndex(index)->Start(story) == ActionResult::Done) {
        progress.CurrentActionState = NarrativeActionState::Completed;
    }
}

void StartSequence(const StoryContext& story) {
    story.World.Post(ChangeGameplayStateRequest{GameplayState::NarrativeSequence});
    story.RuntimeData.IsSaveProgressAvailable = false;
    StartAction(story, 0);
}

void CompleteSequence(const StoryContext& story) {
    NarrativeProgress& progress = story.Progress();
    const SequenceId id = progress.ActiveSequence->Id;
    progress.CompletedSequencesIds.push_back(id);
    story.Analytics.SendEvent(fmt::format("{}_{}", AnalyticKeys::SequenceComplete, id));
    progress.ResetSequence();

    story.World.Post(ChangeGameplayStateRequest{GameplayState::MainGameplay});
    story.RuntimeData.IsSaveProgressAvailable = true;
    story.World.Post<SaveProgressRequest>();
}

// Does nothing unless the entity carries this kind of wait, so every kind can be tried in each
// frame.
template <class Waiting>
void CompleteWhen(const StoryContext& story, auto isOver) {
    auto* waiting = story.NarrativeEntity.TryGet<Waiting>();
    if (!waiting || !isOver(*waiting)) return;
    // If it stayed, a wait that is already over would complete the next action too.
    story.NarrativeEntity.Remove<Waiting>();
    story.Progress().CurrentActionState = NarrativeActionState::Completed;
}

}  // namespace

REGISTER_COMPONENT(NarrativeSequence);

void NarrativeSequence::OnLoaded(const Content&) {
    Triggers = Gather<NarrativeTrigger>(*this);
    Actions = Gather<NarrativeAction>(*this);
}

const NarrativeAction* NarrativeSequence::GetActionByIndex(int index) const {
    // The signed size keeps the comparison with an int signed. With 3 actions, index 3 gives null,
    // which is how UpdateSequences finds the end.
    return index >= 0 && index < std::ssize(Actions) ? Actions[index].Get() : nullptr;
}

void UpdateSequences(const StoryContext& story) {
    NarrativeProgress& progress = story.Progress();
    // An open screen holds back only the choice of a new sequence, not one that is already
    // running.
    if (!progress.ActiveSequence && story.Ui.CurrentScreenType() == UiScreenType::None) {
        progress.ActiveSequence = FindDueSequence(story);
    }
    if (!progress.ActiveSequence) return;

    if (progress.CurrentActionIndex == NarrativeProgress::NoAction) return StartSequence(story);
    if (progress.CurrentActionState != NarrativeActionState::Completed) return;

    // Even an action that is done at once takes a call of its own: with three of them, the first
    // three calls start actions 0, 1 and 2, and the fourth completes the sequence.
    const int next = progress.CurrentActionIndex + 1;
    if (progress.ActiveSequence->GetActionByIndex(next)) return StartAction(story, next);
    CompleteSequence(story);
}

void UpdateWaitingActions(const StoryContext& story) {
    CompleteWhen<WaitForSecondsPresentationData>(story, [](auto& wait) {
        // Time is added before the test, so with a WaitTime of 1 and frames of 0.4 the wait ends
        // in the third frame, at 1.2.
        wait.CurrentTime += Time::Delta();
        return wait.CurrentTime >= wait.WaitForSecondsAction->WaitTime;
    });
    CompleteWhen<WaitingForScreenHideData>(
        story, [&](const auto& wait) { return story.Ui.CurrentScreenType() != wait.ScreenType; });
    CompleteWhen<WaitingForHudHideData>(
        story, [&](const auto& wait) { return story.Hud.IsHudElementHidden(wait.HudElementType); });
}

}  // namespace game
