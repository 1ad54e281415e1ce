#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/ref.h"
#include "game/data/ids/story_ids.h"
#include "game/game.h"

namespace game {

class NarrativeGift;
class NarrativeSequence;
class Quest;
class Tutorial;

/// How far the running sequence has come with its current action.
NAMED_ENUM(NarrativeActionState, None = 0, NotActive = 1, Active = 2, Completed = 3);

/// How much of a quest is done.
struct QuestProgressData {
    int CurrentCount = 0;
    int TotalCount = 0;
    FIELDS(CurrentCount, TotalCount)

    /// From 0 to 1.
    float Fraction() const {
        return TotalCount > 0
                   ? std::clamp(static_cast<float>(CurrentCount) / static_cast<float>(TotalCount), 0.0f, 1.0f)
                   : 1;
    }

    bool operator==(const QuestProgressData&) const = default;
};

/// How near the next gift is.
struct GiftProgressData {
    int CurrentCount = 0;
    int TotalCount = 0;
    int UpdateDeltaCount = 0;
};

/// Where the player is in the story, for all levels together.
struct NarrativeProgress {
    static constexpr int NoAction = -1;

    bool IsCompleted(QuestId id) const { return std::ranges::find(CompletedQuestsIds, id) != CompletedQuestsIds.end(); }

    void ResetSequence() {
        ActiveSequence = nullptr;
        CurrentActionIndex = NoAction;
        CurrentActionState = NarrativeActionState::NotActive;
    }

    PeriodId CurrentNarrativePeriodId = PeriodId::None;
    std::vector<QuestId> CompletedQuestsIds;
    std::vector<QuestId> ClaimedQuestsIds;
    std::vector<SequenceId> CompletedSequencesIds;
    std::vector<TutorialId> CompletedTutorialsIds;
    std::vector<int> ClaimedGiftsIds;
    std::vector<int> SkippedGiftsIds;
    std::map<QuestId, QuestProgressData> ActiveQuestsProgressData;

    FIELDS(CurrentNarrativePeriodId, CompletedQuestsIds, ClaimedQuestsIds, CompletedSequencesIds, CompletedTutorialsIds,
           ClaimedGiftsIds, SkippedGiftsIds, ActiveQuestsProgressData)

    // The rest is the story engine's working state, and never reaches the file.
    Ref<NarrativeSequence> ActiveSequence;
    int CurrentActionIndex = 0;
    NarrativeActionState CurrentActionState = NarrativeActionState::None;
    std::set<QuestId> ActiveQuestsIds;
    /// The active quests, and the completed ones that wait to be claimed.
    std::vector<Ref<Quest>> ActiveQuests;
    Ref<Tutorial> ActiveTutorial;
    Ref<NarrativeGift> ActiveGift;
    /// The place of each quest in its period.
    std::map<QuestId, int> QuestsIndices;
    /// By gift id hash, the place of the quest that earns the gift.
    std::map<int, int> QuestsWithGiftsIndices;
    GiftProgressData CurrentGiftProgressData;
};

}  // namespace game
