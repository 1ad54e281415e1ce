/*
 * Implements the steps that a story sequence is made of. A step either does its work in Start and
 * returns Done, or returns Waiting, in most cases after putting a component on the narrative
 * entity that says what it waits for. Steps that act on a scene object or an animator have that
 * reference checked on loading, so Start uses it directly. The kinds in the unnamed namespace are
 * reached through their registration alone.
 */
#include "game/narrative/sequences/actions.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "game/bridge/helpers/collections.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/data/checks.h"
#include "game/data/level_requests.h"
#include "game/data/service.h"
#include "game/narrative/locks.h"
#include "game/narrative/story_context.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/services/rate_us/rate_us_service.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

void SwitchHudElement(const StoryContext& story, HudElementType type, bool isShown, bool isImmediately = false) {
    if (isShown) return story.Hud.ShowHudElement(type, isImmediately);
    story.Hud.HideHudElement(type, isImmediately);
}

// Records which screen was opened, so that the wait is tied to the hiding of that one.
ActionResult OpenAndAwait(const StoryContext& story, UiScreenType screen) {
    story.Ui.ChangeActiveScreen(screen);
    story.NarrativeEntity.Set(WaitingForScreenHideData{screen});
    return ActionResult::Waiting;
}

class ChangeHudAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        for (const HudElementType type : HudElementTypes) SwitchHudElement(story, type, IsShow, IsImmediately);
        return ActionResult::Done;
    }

    bool IsShow = false;
    bool IsImmediately = false;
    std::vector<HudElementType> HudElementTypes;
    FIELDS(IsShow, IsImmediately, HudElementTypes)
};
REGISTER_COMPONENT(ChangeHudAction);

class QuestSelectionAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        SwitchHudElement(story, HudElementType::QuestSelection, IsShow);
        return ActionResult::Done;
    }

    bool IsShow = false;
    FIELDS(IsShow)
};
REGISTER_COMPONENT(QuestSelectionAction);

/// Unlocks a toggle of the control panel for good.
class OpenControlItemAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        // A sequence can run again, for instance after a change of period, so an item that is
        // already open is not added to the save a second time.
        if (Contains(story.SaveData.OpenedControlItems, HudElementType)) return ActionResult::Done;
        story.SaveData.OpenedControlItems.push_back(HudElementType);
        ControlPanelHudElement::Of(story.Hud).UnlockControlPanelItem(HudElementType);
        return ActionResult::Done;
    }

    game::HudElementType HudElementType = game::HudElementType::None;
    FIELDS(HudElementType)
};
REGISTER_COMPONENT(OpenControlItemAction);

/// Waits for the player to press the start button.
class WaitStartExperimentAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        story.Hud.ShowHudElement(HudElementType::IntroStartButton);
        // The wait is for the button to be hidden, so it has to be shown first.
        story.NarrativeEntity.Set(WaitingForHudHideData{HudElementType::IntroStartButton});
        return ActionResult::Waiting;
    }
};
REGISTER_COMPONENT(WaitStartExperimentAction);

class TransitionScreenAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        if (NeedShow) {
            story.Ui.ChangeActiveScreen(ScreenType);
        } else if (story.Ui.CurrentScreenType() == ScreenType) {
            story.Ui.HideActiveScreen();
        }
        return ActionResult::Done;
    }

    UiScreenType ScreenType = UiScreenType::None;
    bool NeedShow = false;
    FIELDS(ScreenType, NeedShow)
};
REGISTER_COMPONENT(TransitionScreenAction);

class RateUsAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        // Without this the sequence would be left waiting on a screen that was not meant to open.
        if (!Service<RateUsService>::Get().IsRateUsAvailable()) return ActionResult::Done;
        return OpenAndAwait(story, UiScreenType::RateUs);
    }
};
REGISTER_COMPONENT(RateUsAction);

class SwitchLockAction final : public SceneObjectAction {
public:
    ActionResult Start(const StoryContext&) const override {
        // Ensure adds the component if the entity has none. Unlocking sets the flag to false and
        // leaves the component in place.
        EntitySceneObject->Entity.Ensure<LockedByNarrative>().IsLocked = IsLocked;
        return ActionResult::Done;
    }

    bool IsLocked = false;
    FIELDS_WITH_BASE(SceneObjectAction, IsLocked)
};
REGISTER_COMPONENT(SwitchLockAction);

class AnimatorAction : public NarrativeAction {
public:
    Ref<engine::Animator> Animator;

    // A derived kind lists its own fields with FIELDS_WITH_BASE, which keeps Animator among them.
    FIELDS(Animator)
    void OnLoaded(const Content& source) const { source.Require(bool(Animator), "an Animator"); }
};

class TriggerAnimationAction final : public AnimatorAction {
public:
    ActionResult Start(const StoryContext&) const override {
        Animator->SetTrigger(NameHash(TriggerName));
        return ActionResult::Done;
    }

    std::string TriggerName;
    FIELDS_WITH_BASE(AnimatorAction, TriggerName)
};
REGISTER_COMPONENT(TriggerAnimationAction);

class PlayAnimationAction final : public AnimatorAction {
public:
    // In seconds, whatever the length of the animation.
    static constexpr float FadeTime = 0.1f;

    ActionResult Start(const StoryContext&) const override {
        Animator->CrossFadeInSeconds(NameHash(AnimationName), FadeTime);
        return ActionResult::Done;
    }

    std::string AnimationName;
    FIELDS_WITH_BASE(AnimatorAction, AnimationName)
};
REGISTER_COMPONENT(PlayAnimationAction);

/// Starts the story afresh in another period. Its own sequence is abandoned, so gameplay and saving resume only when
/// one of the new period has run.
class ChangePeriodAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override {
        story.Hud.HideHudElement(HudElementType::Quests);
        // Has to come before the progress is replaced, since afterwards it no longer says which
        // tutorial is active.
        DismissTutorial(story);
        // Clears completed quests and tutorials along with everything else, so the new id can only
        // be set after it.
        story.Progress() = {};
        story.Progress().CurrentNarrativePeriodId = PeriodId;
        story.World.Post<SaveProgressRequest>();
        story.Progress().ResetSequence();
        // Done would let the abandoned sequence go on to its next action.
        return ActionResult::Waiting;
    }

    game::PeriodId PeriodId = game::PeriodId::None;
    FIELDS(PeriodId)
};
REGISTER_COMPONENT(ChangePeriodAction);

/// Done at once: the camera stays on the hole.
class ChangeCameraTargetAction final : public NarrativeAction {
public:
    Ref<Transform> TargetTransform;
    FIELDS(TargetTransform)
};
REGISTER_COMPONENT(ChangeCameraTargetAction);

/// Done at once: there is no hero to move.
class ChangeHeroSpawnAction final : public NarrativeAction {
public:
    Vector3 SpawnPosition;
    FIELDS(SpawnPosition)
};
REGISTER_COMPONENT(ChangeHeroSpawnAction);

/// Done at once: notifications need no asking.
class NotificationAction final : public NarrativeAction {};
REGISTER_COMPONENT(NotificationAction);

}  // namespace

REGISTER_COMPONENT(DialogueAction);
REGISTER_COMPONENT(GiftAction);
REGISTER_COMPONENT(SwitchObjectActivityAction);
REGISTER_COMPONENT(WaitForCameraAction);
REGISTER_COMPONENT(WaitForSecondsAction);

void DialogueAction::OnLoaded(const Content& source) const {
    // A dialogue without lines would have no last line to tap past, so it is refused on loading.
    RequireEntries(source, "Lines", Lines);
}

ActionResult DialogueAction::Start(const StoryContext& story) const {
    // Set before the bubble is shown, so that the dialogue is already there for it to speak.
    story.NarrativeEntity.Set(DialoguePresentationData{this});
    story.Hud.ShowHudElement(HudElementType::DialogBubble);
    return ActionResult::Waiting;
}

ActionResult WaitForSecondsAction::Start(const StoryContext& story) const {
    // A fresh component starts with CurrentTime at 0, so a repeated action waits its full time
    // again.
    story.NarrativeEntity.Set(WaitForSecondsPresentationData{this});
    return ActionResult::Waiting;
}

ActionResult SwitchObjectActivityAction::Start(const StoryContext&) const {
    const ecs::Entity entity = EntitySceneObject->Entity;
    // An earlier request may still be pending. Without the removal, an object told to deactivate
    // and then to activate would carry both requests, and the later one might not win.
    entity.Remove<ActivateSceneObjectRequest>();
    entity.Remove<DeactivateSceneObjectRequest>();
    RequestActivity(entity, IsActive);
    return ActionResult::Done;
}

void GiftAction::OnLoaded(const Content&) {
    // Hashed on loading because CheckAndIndexSequences uses the hash as a key before any action
    // has started.
    GiftIdHash = NameHash(giftId);
}

ActionResult GiftAction::Start(const StoryContext& story) const {
    // Looks only at whether some gift is active; its own id is not compared with that gift.
    return story.Progress().ActiveGift ? OpenAndAwait(story, UiScreenType::DayCompleted) : ActionResult::Done;
}

}  // namespace game
