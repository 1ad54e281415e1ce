/*
 * Answers yes or no questions about the story, each put by one trigger class to the saved
 * progress, the runtime data, the interface, a service or the ECS world. The triggers remember
 * nothing between calls, so an answer can change from frame to frame. Callers go through
 * IsTriggerConditionsMet, which adds the start offset and the null check, or through
 * AreTriggersMet, which demands that a whole list holds. Sequences respect the offset, while
 * tutorials ignore it.
 */
#include "game/narrative/triggers.h"

#include "engine/scene/component_type.h"
#include "game/bridge/entity_scene_object.h"
#include "game/bridge/helpers/collections.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/data/config/ui_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/offers/offers.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/story_context.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

// With the start offset in force, this amounts to waiting until the offset has passed.
class GameStartedTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext&) const override { return true; }
};
REGISTER_COMPONENT(GameStartedTrigger);

// One of these in a list keeps the whole list from being met, whatever the other triggers say.
class DummyTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext&) const override { return false; }
};
REGISTER_COMPONENT(DummyTrigger);

// Reads the record that CompleteSequence writes after the last action, so a sequence that is still
// running does not count.
class SequenceCompletedTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        return Contains(story.Progress().CompletedSequencesIds, SequenceId);
    }

    game::SequenceId SequenceId = game::SequenceId::None;
    FIELDS(SequenceId)
};
REGISTER_COMPONENT(SequenceCompletedTrigger);

// A tutorial that was dismissed, or that is repeatable, is not recorded when it ends, so its end
// does not make this hold.
class TutorialCompletedTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        return Contains(story.Progress().CompletedTutorialsIds, TutorialId);
    }

    game::TutorialId TutorialId = game::TutorialId::None;
    FIELDS(TutorialId)
};
REGISTER_COMPONENT(TutorialCompletedTrigger);

class ActiveQuestTrigger final : public QuestTrigger {
public:
    bool Holds(const StoryContext& story) const override { return story.Progress().ActiveQuestsIds.contains(QuestId); }
};
REGISTER_COMPONENT(ActiveQuestTrigger);

// Also holds for a quest that has not been started.
class QuestNotCompletedTrigger final : public QuestTrigger {
public:
    bool Holds(const StoryContext& story) const override { return !story.Progress().IsCompleted(QuestId); }
};
REGISTER_COMPONENT(QuestNotCompletedTrigger);

class AllQuestsCompletedTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        // Compares only the counts, not the ids, so it relies on each completed quest of the
        // period being recorded once. A period without quests holds while nothing is recorded.
        return story.Progress().CompletedQuestsIds.size() == story.Period.Quests.size();
    }
};
REGISTER_COMPONENT(AllQuestsCompletedTrigger);

class ActiveObjectTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext&) const override { return EntitySceneObject->Entity.Has<Active>(); }

    // Holds uses it without a check, which is why OnLoaded requires it.
    Ref<EcsEntitySceneObject> EntitySceneObject;
    FIELDS(EntitySceneObject)
    void OnLoaded(const Content& source) const { source.Require(bool(EntitySceneObject), "an EntitySceneObject"); }
};
REGISTER_COMPONENT(ActiveObjectTrigger);

/// The widget is shown or hidden, and at rest.
class HudElementTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        // Comparing with IsShown lets one expression serve both settings. A widget that is no
        // longer visible but still animated fails even with IsShown false, until the animation
        // ends.
        return story.Hud.IsHudElementVisible(HudElementType) == IsShown &&
               !story.Hud.IsHudElementAnimated(HudElementType);
    }

    bool IsShown = false;
    game::HudElementType HudElementType = game::HudElementType::None;
    FIELDS(IsShown, HudElementType)
};
REGISTER_COMPONENT(HudElementTrigger);

class OpenedControlItemTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        return Contains(story.SaveData.OpenedControlItems, HudElementType);
    }

    game::HudElementType HudElementType = game::HudElementType::None;
    FIELDS(HudElementType)
};
REGISTER_COMPONENT(OpenedControlItemTrigger);

/// The screen is fully open or fully closed. The screen None is shown while no other is.
class ScreenTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        const bool isCurrent = story.Ui.CurrentScreenType() == ScreenType;
        // The two branches are not opposites. While the screen is current but still opening, or no
        // longer current but still closing, neither setting holds.
        return IsShown ? isCurrent && !story.Ui.IsShowing(ScreenType) : !isCurrent && !story.Ui.IsHiding(ScreenType);
    }

    bool IsShown = false;
    UiScreenType ScreenType = UiScreenType::None;
    FIELDS(IsShown, ScreenType)
};
REGISTER_COMPONENT(ScreenTrigger);

// Reads the live count, so with a Count of 5 it holds at 5 or 6 mobs and fails again at 4.
class MobsCountTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override { return story.RuntimeData.MobsCount >= Count; }

    int Count = 0;
    FIELDS(Count)
};
REGISTER_COMPONENT(MobsCountTrigger);

// The level is a minimum, so the trigger also holds at every higher level.
class PrestigeLevelTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override { return story.RuntimeData.PrestigeLevel >= Level; }

    int Level = 0;
    FIELDS(Level)
};
REGISTER_COMPONENT(PrestigeLevelTrigger);

class PrestigeTrigger final : public NarrativeTrigger {
public:
    // PrestigePercent is a fraction that is full at 1, not at 100. The tolerance allows for
    // rounding, which could keep an exact comparison from ever being true.
    bool Holds(const StoryContext& story) const override { return Approximately(story.RuntimeData.PrestigePercent, 1); }
};
REGISTER_COMPONENT(PrestigeTrigger);

class LevelMapTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override { return story.RuntimeData.CanUnlockNextLevel; }
};
REGISTER_COMPONENT(LevelMapTrigger);

/// No panel of the control panel is open.
class ControlPanelTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        return ControlPanelHudElement::Of(story.Hud).CurrentControlPanelItem() == nullptr;
    }
};
REGISTER_COMPONENT(ControlPanelTrigger);

class RewardChestTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext&) const override { return Service<RewardsService>::Get().RewardChestsCount() > 0; }
};
REGISTER_COMPONENT(RewardChestTrigger);

class FreeCashTrigger final : public NarrativeTrigger {
public:
    bool Holds(const StoryContext& story) const override {
        // One entity must carry both components, so cash that is not Active does not count.
        return !ecs::Filter<With<FreeCash, Active>>(story.World).IsEmpty();
    }
};
REGISTER_COMPONENT(FreeCashTrigger);

}  // namespace

REGISTER_COMPONENT(QuestCompletedTrigger);
REGISTER_COMPONENT(QuestStartedTrigger);

bool QuestCompletedTrigger::Holds(const StoryContext& story) const {
    return story.Progress().IsCompleted(QuestId);
}

bool QuestStartedTrigger::Holds(const StoryContext& story) const {
    // Asking both records keeps the trigger true for a completed quest whose id is no longer among
    // the active ones.
    return story.Progress().ActiveQuestsIds.contains(QuestId) || story.Progress().IsCompleted(QuestId);
}

bool IsTriggerConditionsMet(const StoryContext& story, const NarrativeTrigger* trigger,
                            bool isIgnoringStartOffsetTime) {
    // The limit itself is still too early: with an offset of 3, a LevelTime of 3 fails and 3.1
    // passes.
    const bool isTooEarly = story.LevelTime <= story.StaticData.Ui().Narrative.NarrativeStartOffsetTime;
    if (isTooEarly && !isIgnoringStartOffsetTime) return false;
    // An empty slot counts as a failed condition, so it blocks the whole list that it stands in.
    return trigger && trigger->Holds(story);
}

bool AreTriggersMet(const StoryContext& story, std::span<const Ref<NarrativeTrigger>> triggers,
                    bool isIgnoringStartOffsetTime) {
    // Stops at the first trigger that fails. The offset is tested for each trigger and not for the
    // list, so an empty list is met even at the very start of a level.
    return std::ranges::all_of(triggers, [&](const auto& trigger) {
        return IsTriggerConditionsMet(story, trigger.Get(), isIgnoringStartOffsetTime);
    });
}

}  // namespace game
