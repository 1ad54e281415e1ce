/*
 * Starts a level's story and advances it frame by frame. Init drops the half-finished state of the
 * previous level, picks a period for a new save and builds its lookups from all periods of the
 * level. Run then wraps the current period in a StoryContext and passes it to the sequences,
 * quests, tutorials and waiting actions, in that order. The context refers to the shared save and
 * runtime data, so a change made by one step is seen by the next in the same frame.
 */
#include "game/narrative/narrative_system.h"

#include "game/bridge/helpers/collections.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/data/gameplay_scene_data.h"
#include "game/data/level_requests.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/quests/quest.h"
#include "game/narrative/sequences/narrative_sequence.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/ui/framework/ui_service.h"

namespace game {

// ResetWorkingState has to come before the loop, because it clears the maps that the loop fills.
// Within a period, IndexQuests has to precede CheckAndIndexSequences, which looks its quests up in
// QuestsIndices.
void NarrativeSystem::Init() {
    levelStartTime = Time::Now();
    CollectTutorialButtons();
    narrativeEntity = world->Post<Narrative>();
    ResetWorkingState();

    if (sceneData->Narrative && sceneData->Narrative->HasData()) {
        EnterFirstPeriod();
        for (const auto& period : sceneData->Narrative->Periods) {
            IndexQuests(*period);
            CheckAndIndexSequences(*period);
            ReopenPrerequisites(*period);
            if (staticData->IsSandbox) ApplyObjectSwitches(*period);
        }
    }
    // Posted for a level without a story too, since gameplay has to start there as well. Run stays
    // idle as long as the state is None.
    world->Post(ChangeGameplayStateRequest{GameplayState::MainGameplay});
}

void NarrativeSystem::Run() {
    if (staticData->IsSandbox || runtimeData->GameplayState == GameplayState::None) return;
    // The offline reward goes first. It waits in turn for a sequence or a tutorial under way, so those must run on.
    const NarrativeProgress& progress = saveData->NarrativeProgress;
    if (!offlineRewards.IsEmpty() && !progress.ActiveSequence && !progress.ActiveTutorial) return;
    const std::optional<StoryContext> story = Story();
    if (!story) return;

    // A ChangePeriodAction started by a sequence replaces the whole progress, while story still
    // refers to the old period.
    UpdateSequences(*story);
    // The quests and tutorials of a period that has just ended must not get into the next one's record.
    if (story->Progress().CurrentNarrativePeriodId != story->Period.Id) return;
    UpdateQuests(*story);
    UpdateTutorials(*story);
    UpdateWaitingActions(*story);
}

void NarrativeSystem::Destroy() {
    narrativeEntity.Remove<Narrative>();
}

// A level without narrative data, or a saved id that none of its periods has, gives an empty
// result, and Run then does nothing.
std::optional<StoryContext> NarrativeSystem::Story() const {
    const PeriodId id = saveData->NarrativeProgress.CurrentNarrativePeriodId;
    const NarrativePeriod* period = sceneData->Narrative ? sceneData->Narrative->GetPeriodById(id) : nullptr;
    if (!period) return std::nullopt;
    return StoryContext{.Period = *period,
                        .StaticData = *staticData,
                        .RuntimeData = *runtimeData,
                        .SaveData = *saveData,
                        .World = *world,
                        .NarrativeEntity = narrativeEntity,
                        .Ui = *uiService,
                        .Hud = *hudService,
                        .Analytics = *analyticsService,
                        .TutorialButtons = tutorialButtons,
                        .LevelTime = Time::Now() - levelStartTime};
}

void NarrativeSystem::CollectTutorialButtons() {
    for (const auto& button : Gather<TutorialButton>(*uiService)) {
        // emplace keeps the first button and reports false for a second one with the same id,
        // which ends in the error below.
        if (tutorialButtons.emplace(button->Id(), button).second) continue;
        throw ContentError(button->Where(),
                           fmt::format("expected one tutorial button {}, found several", button->Id()));
    }
}

// The last level may have ended in the middle of anything.
void NarrativeSystem::ResetWorkingState() const {
    runtimeData->IsSaveProgressAvailable = true;
    NarrativeProgress& progress = saveData->NarrativeProgress;
    progress.ResetSequence();
    progress.ActiveTutorial = nullptr;
    progress.ActiveGift = nullptr;
    // Completed and claimed quests and ActiveQuestsProgressData are left alone: they are the
    // player's lasting progress, and ListIfDue lists unfinished quests again from them.
    progress.QuestsIndices.clear();
    progress.QuestsWithGiftsIndices.clear();
    progress.ActiveQuests.clear();
    progress.ActiveQuestsIds.clear();
}

// A save that already names a period goes on with it. Otherwise the first one in the hierarchy is
// taken, so Periods must not be empty; Init checks that with HasData.
void NarrativeSystem::EnterFirstPeriod() const {
    PeriodId& current = saveData->NarrativeProgress.CurrentNarrativePeriodId;
    if (current != PeriodId::None) return;
    current = sceneData->Narrative->Periods.front()->Id;
    world->Post<SaveProgressRequest>();
}

// The index is the quest's place within its own period, but ids must be unique across all periods,
// as they share one map. Periods with quests A, B and then C give A = 0, B = 1, C = 0.
void NarrativeSystem::IndexQuests(const NarrativePeriod& period) const {
    for (int index = 0; const auto& quest : period.Quests) {
        if (saveData->NarrativeProgress.QuestsIndices.emplace(quest->Id, index++).second) continue;
        throw ContentError(quest->Where(), fmt::format("expected one quest {}, found several", quest->Id));
    }
}

void NarrativeSystem::CheckAndIndexSequences(const NarrativePeriod& period) const {
    NarrativeProgress& progress = saveData->NarrativeProgress;
    for (const auto& sequence : period.Sequences) {
        const auto require = [&](bool holds, fmt::format_string<SequenceId&> problem) {
            if (!holds) throw ContentError(sequence->Where(), fmt::format(problem, sequence->Id));
        };
        require(!sequence->Actions.empty(), "Sequence must have an action. Sequence id: {0}");

        const auto* giftAction = sequence->Object().GetComponentInChildren<GiftAction>(Include::Inactive);
        if (!giftAction) continue;
        const auto* trigger = sequence->Object().GetComponentInChildren<QuestCompletedTrigger>(Include::Inactive);
        require(trigger != nullptr, "Sequence with gift must have a quest completed trigger. Sequence id: {0}");
        // Periods are indexed one after another, so the trigger may name a quest of this period or
        // an earlier one, but not of a later one. The check also keeps the at() below from failing
        // without naming the object.
        require(progress.QuestsIndices.contains(trigger->QuestId),
                "Sequence with gift waits for no known quest. Sequence id: {0}");
        progress.QuestsWithGiftsIndices[giftAction->GiftIdHash] = progress.QuestsIndices.at(trigger->QuestId);
    }
}

// Backwards, so that it runs down a whole chain.
void NarrativeSystem::ReopenPrerequisites(const NarrativePeriod& period) const {
    std::vector<TutorialId>& completed = saveData->NarrativeProgress.CompletedTutorialsIds;
    // Say B depends on A and C on B, with A and B completed but not C. C removes B, then B counts
    // as open and removes A, so the chain restarts at A. Going forwards, B would be passed while
    // still completed, and A would stay. This relies on prerequisites standing before their
    // dependents.
    for (auto next = period.Tutorials.rbegin(); next != period.Tutorials.rend(); ++next) {
        const Tutorial& tutorial = **next;
        if (tutorial.DependenceTutorialId == TutorialId::None || Contains(completed, tutorial.Id)) continue;
        std::erase(completed, tutorial.DependenceTutorialId);
    }
}

// Run returns at once in a sandbox, so no sequence would ever start there. The switches of all its
// sequences are requested up front instead, without waiting for triggers.
void NarrativeSystem::ApplyObjectSwitches(const NarrativePeriod& period) {
    for (const auto& sequence : period.Sequences) {
        for (const auto& action : Gather<SwitchObjectActivityAction>(*sequence)) {
            RequestActivity(action->EntitySceneObject->Entity, action->IsActive);
        }
    }
}

}  // namespace game
