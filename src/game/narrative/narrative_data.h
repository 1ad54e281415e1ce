#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "game/data/ids/story_ids.h"

namespace game {

class NarrativeGift;
class NarrativeSequence;
class Quest;
class Tutorial;

/// Every T on the object of `container` and below it, depth first: how the story's containers find their parts.
template <class T>
std::vector<Ref<T>> Gather(const Component& container) {
    const std::vector<T*> found = container.Object().GetComponentsInChildren<T>(Include::Inactive);
    return {found.begin(), found.end()};
}

/// One day of the story: everything that is authored below it.
class NarrativePeriod final : public Component {
public:
    PeriodId Id = PeriodId::None;
    std::vector<Ref<NarrativeSequence>> Sequences;
    std::vector<Ref<Quest>> Quests;
    std::vector<Ref<Tutorial>> Tutorials;
    std::vector<Ref<NarrativeGift>> Gifts;

    FIELDS(Id)
    void OnLoaded(const Content& source);
};

/// The root of a level's story.
class NarrativeData final : public Component {
public:
    bool HasData() const { return !Periods.empty(); }
    /// The first with that id, or null.
    const NarrativePeriod* GetPeriodById(PeriodId id) const;

    std::vector<Ref<NarrativePeriod>> Periods;

    FIELDS()
    void OnLoaded(const Content&) { Periods = Gather<NarrativePeriod>(*this); }
};

}  // namespace game
