/*
 * Gathers the story content authored under each period when it loads, and finds periods by their
 * id. The lists are filled from the object tree and not from fields.
 */
#include "game/narrative/narrative_data.h"

#include "engine/scene/component_type.h"
#include "game/narrative/gifts/narrative_gift.h"
#include "game/narrative/quests/quest.h"
#include "game/narrative/sequences/narrative_sequence.h"
#include "game/narrative/tutorials/tutorial.h"

namespace game {

REGISTER_COMPONENT(NarrativeData);
REGISTER_COMPONENT(NarrativePeriod);

void NarrativePeriod::OnLoaded(const Content&) {
    Sequences = Gather<NarrativeSequence>(*this);
    Quests = Gather<Quest>(*this);
    Tutorials = Gather<Tutorial>(*this);
    Gifts = Gather<NarrativeGift>(*this);
}

// Returns the first period with this id, or null if there is none, so callers must test the
// result.
const NarrativePeriod* NarrativeData::GetPeriodById(PeriodId id) const {
    const auto found = std::ranges::find(Periods, id, [](const auto& period) { return period->Id; });
    return found == Periods.end() ? nullptr : found->Get();
}

}  // namespace game
