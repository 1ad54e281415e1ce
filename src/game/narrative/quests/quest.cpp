/*
 * Carries the quests of the current period from start to completion. On each update a quest whose
 * trigger holds is listed, its progress is counted, and once the count is full its id moves from
 * the active to the completed ones. The quest itself stays in ActiveQuests, so it can still be
 * shown while its reward is unclaimed.
 */
#include "game/narrative/quests/quest.h"

#include "game/bridge/helpers/collections.h"
#include "game/data/level_requests.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/story_context.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

void ListIfDue(const StoryContext& story, const Ref<Quest>& quest) {
    NarrativeProgress& progress = story.Progress();
    if (progress.ActiveQuestsIds.contains(quest->Id) || Contains(progress.ActiveQuests, quest)) return;

    // A completed quest with an unclaimed reward is listed again after a level start has emptied
    // the lists. Its id stays out of ActiveQuestsIds, so it is not counted or completed twice.
    if (progress.IsCompleted(quest->Id)) {
        if (!Contains(progress.ClaimedQuestsIds, quest->Id)) progress.ActiveQuests.push_back(quest);
    } else if (IsTriggerConditionsMet(story, quest->Trigger.Get(), true)) {
        progress.ActiveQuests.push_back(quest);
        progress.ActiveQuestsIds.insert(quest->Id);
        // Progress kept in the save is not overwritten by a first count.
        if (!progress.ActiveQuestsProgressData.contains(quest->Id)) {
            progress.ActiveQuestsProgressData.emplace(quest->Id, quest->CountProgress(story));
        }
    }
}

void Complete(const StoryContext& story, QuestId id) {
    story.Analytics.SendEvent(fmt::format("{}_{}", AnalyticKeys::QuestComplete, id),
                              {{Params::LevelPlayTime, story.SaveData.LevelPlayedTime()}});
    story.Progress().ActiveQuestsIds.erase(id);
    story.Progress().CompletedQuestsIds.push_back(id);
    story.World.Post<SaveProgressRequest>();
}

}  // namespace

void Quest::OnLoaded(const Content&) {
    Trigger = Object().GetComponentInChildren<NarrativeTrigger>(Include::Inactive);
}

QuestProgressData Quest::CountProgress(const StoryContext&) const {
    throw ContentError(Where(), "Unsupported quest type");
}

void UpdateQuests(const StoryContext& story) {
    NarrativeProgress& progress = story.Progress();
    for (const auto& quest : story.Period.Quests) {
        ListIfDue(story, quest);
        if (!progress.ActiveQuestsIds.contains(quest->Id)) continue;

        QuestProgressData& count = progress.ActiveQuestsProgressData.at(quest->Id);
        // Tests the count of the previous update, so completion comes one update after the total
        // is reached: 4 of 5 becomes 5 of 5 now, and the quest completes next time.
        if (count.CurrentCount >= count.TotalCount) {
            Complete(story, quest->Id);
        } else {
            count = quest->CountProgress(story);
        }
    }
    if (!progress.ActiveQuests.empty()) story.Hud.ShowHudElement(HudElementType::Quests);
}

}  // namespace game
