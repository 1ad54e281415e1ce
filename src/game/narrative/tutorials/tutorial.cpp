/*
 * Starts, watches and ends tutorials, with the active one held in NarrativeProgress.
 * UpdateTutorials fills that slot when it is empty, lets the tutorial observe the frame, and then
 * completes it, dismisses it or leaves it running. Both ways of ending pass through
 * DismissTutorial, which releases the tutorial, empties the slot and hides the finger and the
 * hint.
 */
#include "game/narrative/tutorials/tutorial.h"

#include "engine/scene/component_type.h"
#include "game/bridge/entity_scene_object.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/level_requests.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/pointers.h"
#include "game/narrative/story_context.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

Ref<Tutorial> FindDueTutorial(const StoryContext& story) {
    for (const auto& tutorial : story.Period.Tutorials) {
        if (Contains(story.Progress().CompletedTutorialsIds, tutorial->Id)) continue;
        // CanBeFollowed is asked here before Init has run, so an override must not depend on what
        // Init prepares. Passing true lets tutorials start within the start offset.
        if (AreTriggersMet(story, tutorial->StartTriggers, true) && tutorial->CanBeFollowed(story)) return tutorial;
    }
    return nullptr;
}

void StartDueTutorial(const StoryContext& story) {
    // The HUD would put off a show until the finger is at rest, and by then it may be meant for another tutorial.
    if (story.Hud.IsHudElementAnimated(HudElementType::TutorialFinger)) return;
    if (story.Hud.IsHudElementAnimated(HudElementType::TutorialHint)) return;
    const Ref<Tutorial> tutorial = FindDueTutorial(story);
    if (!tutorial) return;

    // Must come before IsTutorialComplete, as some kinds fetch there what that check reads.
    tutorial->Init(story);
    story.Progress().ActiveTutorial = tutorial;
    story.World.Post<SaveProgressRequest>();
    // Nothing needs to be shown for a tutorial that is complete from the start. UpdateTutorials
    // completes it later in the same call.
    if (tutorial->IsTutorialComplete(story)) return;
    story.Hud.ShowHudElement(HudElementType::TutorialFinger);
    if (!tutorial->TutorialHint.empty()) story.Hud.ShowHudElement(HudElementType::TutorialHint);
}

template <class Pointer>
void DestroyAll(ecs::World& world) {
    for (const ecs::Entity entity : ecs::Filter<With<Pointer>>(world).Entities()) entity.Ensure<DestroyRequest>();
}

void Complete(const StoryContext& story, const Tutorial& tutorial) {
    story.Analytics.SendEvent(fmt::format("{}_{}", AnalyticKeys::TutorialComplete, tutorial.Id));
    // A repeatable tutorial leaves no record, so FindDueTutorial can choose it again.
    if (!tutorial.IsRepeatable) story.Progress().CompletedTutorialsIds.push_back(tutorial.Id);
    DismissTutorial(story);
    story.World.Post<SaveProgressRequest>();
    DestroyAll<NavigationPointer>(story.World);
    DestroyAll<TargetPointer>(story.World);
}

bool CanGoOn(const StoryContext& story, const Tutorial& tutorial) {
    // Without IsCheckConditionsRuntime the triggers matter only at the start, and may fail later
    // without ending the tutorial.
    if (tutorial.IsCheckConditionsRuntime && !AreTriggersMet(story, tutorial.StartTriggers, true)) return false;
    return tutorial.CanBeFollowed(story);
}

}  // namespace

REGISTER_COMPONENT(Tutorial);

void Tutorial::OnLoaded(const Content&) {
    StartTriggers = Gather<NarrativeTrigger>(*this);
}

void UpdateTutorials(const StoryContext& story) {
    if (!story.Progress().ActiveTutorial) StartDueTutorial(story);
    // A copy and not a reference to the slot, because Complete still needs the tutorial while
    // DismissTutorial sets the slot to null.
    const Ref<Tutorial> tutorial = story.Progress().ActiveTutorial;
    if (!tutorial) return;

    if (!tutorial->IsTutorialComplete(story)) tutorial->Observe(story);
    // Asked again because Observe may just have completed it. It also comes before CanGoOn, so
    // that a step that can no longer be followed because the player has done it counts as
    // completed, not as dismissed.
    if (tutorial->IsTutorialComplete(story)) return Complete(story, *tutorial);
    if (!CanGoOn(story, *tutorial)) DismissTutorial(story);
}

void DismissTutorial(const StoryContext& story) {
    Ref<Tutorial>& tutorial = story.Progress().ActiveTutorial;
    if (!tutorial) return;
    tutorial->Release(story);
    tutorial = nullptr;
    story.Hud.HideHudElement(HudElementType::TutorialHint);
    story.Hud.HideHudElement(HudElementType::TutorialFinger);
}

}  // namespace game
