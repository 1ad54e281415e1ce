/*
 * Tutorials that are judged by what happens in the level: positions, components on entities, quest
 * progress and falling mobs. Those that can read their answer from the current state only override
 * IsTutorialComplete. The quest and mob kinds keep a field instead, which Observe updates in each
 * frame and IsTutorialComplete then reads.
 */
#include "engine/scene/component_type.h"
#include "game/bridge/entity_scene_object.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/bridge/lifecycle/openable.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/gameplay/dying/fallable.h"
#include "game/gameplay/input/player_input.h"
#include "game/gameplay/interaction/interaction.h"
#include "game/narrative/story_context.h"
#include "game/narrative/tutorials/tutorial.h"

namespace game {
namespace {

/// Ends when the source has come near the target, whatever their heights.
class MoveTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext&) const override {
        const Vector3 way = TargetTransform->Position() - SourceTransform->Position();
        // Leaves out y. With a way of 3 in x, 10 in y and 4 in z the distance is 5, so a
        // CompleteDistance of 5 is just enough.
        return std::hypot(way.x, way.z) <= CompleteDistance;
    }

    float CompleteDistance = 0;
    FIELDS_WITH_BASE(Tutorial, CompleteDistance)
};
REGISTER_COMPONENT(MoveTutorial);

/// Ends when something uses an interaction place.
class InteractionTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext&) const override {
        // Any entity at the place will do, as the check does not ask which one it is.
        return !InteractionPlaceEntitySceneObject->Entity.Get<InteractionPlace>().InteractionEntities.empty();
    }

    Ref<EcsEntitySceneObject> InteractionPlaceEntitySceneObject;
    FIELDS_WITH_BASE(Tutorial, InteractionPlaceEntitySceneObject)
};
REGISTER_COMPONENT(InteractionTutorial);

/// Ends when an object has been opened.
class OpenableTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext&) const override {
        // An object that is already open completes the tutorial in the update that starts it,
        // before the finger is shown.
        return OpenableEntitySceneObject->Entity.Get<Openable>().IsOpened;
    }

    Ref<EcsEntitySceneObject> OpenableEntitySceneObject;
    FIELDS_WITH_BASE(Tutorial, OpenableEntitySceneObject)
};
REGISTER_COMPONENT(OpenableTutorial);

/// Ends with a quest.
class QuestCompleteTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext&) const override { return IsQuestComplete; }
    // The answer is stored because IsTutorialComplete only reads the field. For a quest that was
    // completed before the start, the first Observe is enough to end the tutorial.
    void Observe(const StoryContext& story) override { IsQuestComplete = story.Progress().IsCompleted(QuestId); }

    game::QuestId QuestId = game::QuestId::None;
    bool IsQuestComplete = false;
    FIELDS_WITH_BASE(Tutorial, QuestId)
};
REGISTER_COMPONENT(QuestCompleteTutorial);

/// Ends when enough mobs have fallen, or none of the first crowd is left.
class SpeedUpMobTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext&) const override { return CurrentTouchCount >= TouchCount; }

    void Init(const StoryContext& story) override {
        // Chosen once at the start from the current control mode, in place of the authored finger
        // type. Init runs before the finger is shown, so the finger can use it.
        FingerType = story.RuntimeData.IsSwipe ? TutorialFingerType::Swipe : TutorialFingerType::Tap;
    }

    void Observe(const StoryContext& story) override {
        const int fallen = ecs::Filter<With<StartFall>>(story.World).Count();
        // Adds up the entities that carry StartFall in each frame: with a TouchCount of 5, frames
        // with 2, 0 and 3 of them complete it. An entity that carried it for two frames would
        // count twice. An initial count of 0 sets the total straight to TouchCount, which ends the
        // tutorial.
        CurrentTouchCount = story.SaveData.CurrentMobsInitialCount != 0 ? CurrentTouchCount + fallen : TouchCount;
    }

    int TouchCount = 0;
    int CurrentTouchCount = 0;
    FIELDS_WITH_BASE(Tutorial, TouchCount)
};
REGISTER_COMPONENT(SpeedUpMobTutorial);

}  // namespace

REGISTER_COMPONENT(TapOnEntityTutorial);

bool TapOnEntityTutorial::IsTutorialComplete(const StoryContext&) const {
    // The tap is not remembered, so it counts only if the entity carries TapEvent at the moment
    // UpdateTutorials asks.
    return TapTargetEntitySceneObject->Entity.Has<TapEvent>();
}

}  // namespace game
