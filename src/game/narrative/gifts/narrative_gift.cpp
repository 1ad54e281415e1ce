/*
 * Follows one active gift at a time through the story's progress. With none active, UpdateGifts
 * looks for a due one; with one active, it either records the player's answer or refreshes the
 * quest count. Ending a gift files its hash as claimed or skipped, which keeps it from being
 * picked again, and asks for a save.
 */
#include "game/narrative/gifts/narrative_gift.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/level_requests.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/sequences/actions.h"
#include "game/narrative/story_context.h"

namespace game {
namespace {

Ref<NarrativeGift> FindDueGift(const StoryContext& story) {
    const NarrativeProgress& progress = story.Progress();
    for (const auto& gift : story.Period.Gifts) {
        if (Contains(progress.ClaimedGiftsIds, gift->IdHash) || Contains(progress.SkippedGiftsIds, gift->IdHash))
            continue;
        // The first match in the period's order wins, so that order decides between gifts due
        // together.
        if (IsTriggerConditionsMet(story, gift->Trigger.Get(), true)) return gift;
    }
    return nullptr;
}

/// The quests completed since the gift's first one. Negative when quests before that one are still open.
int CountQuestsDone(const NarrativeProgress& progress) {
    // Once active, a gift must have a trigger whose quest is in QuestsIndices, as at throws for an
    // unknown one.
    const int first = progress.QuestsIndices.at(progress.ActiveGift->Trigger->QuestId);
    return static_cast<int>(progress.CompletedQuestsIds.size()) - first;
}

void StartDueGift(const StoryContext& story) {
    NarrativeProgress& progress = story.Progress();
    progress.ActiveGift = FindDueGift(story);
    if (!progress.ActiveGift) return;

    const int first = progress.QuestsIndices.at(progress.ActiveGift->Trigger->QuestId);
    const int last = progress.QuestsWithGiftsIndices.at(progress.ActiveGift->IdHash);
    const int done = CountQuestsDone(progress);
    // Take a gift from quest index 3 to 5. With 3 quests completed, done and behind are 0 and the
    // count is 0 of 3. With only 1 completed, done is -2 and behind is 2, so it shows 0 of 5 and
    // the open earlier quests count too.
    const int behind = std::max(-done, 0);
    progress.CurrentGiftProgressData = {
        .CurrentCount = done + behind, .TotalCount = last - first + 1 + behind, .UpdateDeltaCount = behind};
}

void EndGift(const StoryContext& story, bool isClaimed) {
    NarrativeProgress& progress = story.Progress();
    (isClaimed ? progress.ClaimedGiftsIds : progress.SkippedGiftsIds).push_back(progress.ActiveGift->IdHash);
    // Cleared only after its hash is filed above, since that line reads the gift.
    progress.ActiveGift = nullptr;
    progress.CurrentGiftProgressData = {};
    story.World.Post<SaveProgressRequest>();
}

}  // namespace

REGISTER_COMPONENT(NarrativeGift);

void NarrativeGift::OnLoaded(const Content&) {
    IdHash = NameHash(Id);
    // Inactive children are searched too, so a trigger that is switched off is still found.
    Trigger = Object().GetComponentInChildren<QuestStartedTrigger>(Include::Inactive);
    GiftData.GiftItemDatas = Gather<BaseGiftItemData>(*this);
}

void UpdateGifts(const StoryContext& story) {
    NarrativeProgress& progress = story.Progress();
    if (!progress.ActiveGift) {
        if (!story.NarrativeEntity.Has<WaitingForScreenHideData>()) StartDueGift(story);
    } else if (const ecs::Entity answer = ecs::Filter<With<Gift, ReceivedGiftClaimEvent>>(story.World).First()) {
        EndGift(story, answer.Get<Gift>().IsClaim);
    } else {
        GiftProgressData& count = progress.CurrentGiftProgressData;
        // The shift fixed at the start is added again, so the count goes on from where it began.
        count.CurrentCount = CountQuestsDone(progress) + count.UpdateDeltaCount;
    }
}

}  // namespace game
