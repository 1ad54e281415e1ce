#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "game/narrative/triggers.h"

namespace game {

class EcsEntitySceneObject;

NAMED_ENUM(TutorialFingerType, None = 0, Tap = 1, Swipe = 2);

/// One step that the finger shows. Each kind knows when the player has done it.
class Tutorial : public Component {
public:
    virtual bool IsTutorialComplete(const StoryContext&) const { return false; }
    /// When it starts.
    virtual void Init(const StoryContext&) {}
    /// In every frame until it is complete.
    virtual void Observe(const StoryContext&) {}
    /// When it ends, completed or not.
    virtual void Release(const StoryContext&) {}
    /// False while its target is out of reach or cannot be afforded. It then neither starts nor goes on.
    virtual bool CanBeFollowed(const StoryContext&) const { return true; }

    TutorialId Id = TutorialId::None;
    /// Every trigger below it.
    std::vector<Ref<NarrativeTrigger>> StartTriggers;
    Ref<Transform> SourceTransform;
    /// What the finger points at.
    Ref<Transform> TargetTransform;
    Vector3 TargetPositionOffset;
    /// Of the finger.
    Vector3 Scale{1};
    /// It is never recorded as completed.
    bool IsRepeatable = false;
    float DelayShowNavigation = 0;
    std::string TutorialHint;
    /// A tutorial that is to be done again when a level starts before this one is completed.
    TutorialId DependenceTutorialId = TutorialId::None;
    TutorialFingerType FingerType = TutorialFingerType::None;
    bool IsLockTouches = true;
    /// It is cancelled as soon as one of its triggers fails.
    bool IsCheckConditionsRuntime = false;

    FIELDS(Id, SourceTransform, TargetTransform, TargetPositionOffset, Scale, IsRepeatable, DelayShowNavigation,
           TutorialHint, DependenceTutorialId, FingerType, IsLockTouches, IsCheckConditionsRuntime)
    void OnLoaded(const Content& source);
};

/// Ends when an object of the level is tapped.
class TapOnEntityTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext& story) const override;

    Ref<EcsEntitySceneObject> TapTargetEntitySceneObject;
    FIELDS_WITH_BASE(Tutorial, TapTargetEntitySceneObject)
};

/// Runs one tutorial at a time: the first that is due, until it is completed or cancelled.
void UpdateTutorials(const StoryContext& story);
/// Ends the active tutorial, if there is one, without recording it.
void DismissTutorial(const StoryContext& story);

}  // namespace game
