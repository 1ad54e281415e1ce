#pragma once

#include <vector>

#include "game/narrative/sequences/actions.h"
#include "game/narrative/triggers.h"

namespace game {

/// A scene of the story. Once all the triggers below it hold, it runs the actions below it in order, once.
class NarrativeSequence final : public Component {
public:
    /// Null past the end.
    const NarrativeAction* GetActionByIndex(int index) const;

    SequenceId Id = SequenceId::None;
    std::vector<Ref<NarrativeTrigger>> Triggers;
    std::vector<Ref<NarrativeAction>> Actions;

    FIELDS(Id)
    void OnLoaded(const Content& source);
};

/// Starts the next sequence that is due, or takes the running one a step further. While one runs, gameplay timers stand
/// still and nothing is saved.
void UpdateSequences(const StoryContext& story);
/// Completes the current action once its time has passed or its screen or widget has gone.
void UpdateWaitingActions(const StoryContext& story);

}  // namespace game
