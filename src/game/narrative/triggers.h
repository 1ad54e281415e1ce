#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/data/ids/story_ids.h"

namespace game {

struct StoryContext;

/// A condition for the sequence, quest, tutorial or gift that it is authored under.
class NarrativeTrigger : public Component {
public:
    virtual bool Holds(const StoryContext& story) const = 0;
};

/// A missing trigger does not hold. Unless the offset is ignored, neither does any in the first moments of a level.
bool IsTriggerConditionsMet(const StoryContext& story, const NarrativeTrigger* trigger, bool isIgnoringStartOffsetTime);
/// True of an empty list.
bool AreTriggersMet(const StoryContext& story, std::span<const Ref<NarrativeTrigger>> triggers,
                    bool isIgnoringStartOffsetTime);

/// Base of the conditions on one quest.
class QuestTrigger : public NarrativeTrigger {
public:
    game::QuestId QuestId = game::QuestId::None;
    FIELDS(QuestId)
};

class QuestCompletedTrigger final : public QuestTrigger {
public:
    bool Holds(const StoryContext& story) const override;
};

/// The quest is active or completed.
class QuestStartedTrigger final : public QuestTrigger {
public:
    bool Holds(const StoryContext& story) const override;
};

}  // namespace game
