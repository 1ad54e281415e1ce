#pragma once

#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "game/bridge/entity_scene_object.h"
#include "game/data/ids/hud_element_type.h"
#include "game/data/ids/ui_screen_type.h"

namespace game {

struct StoryContext;

/// Whoever a waiting action waits for marks it as completed.
enum class ActionResult { Done, Waiting };

/// One step of a sequence. The kinds that only content needs to know are in the source file.
class NarrativeAction : public Component {
public:
    virtual ActionResult Start(const StoryContext&) const { return ActionResult::Done; }
};

/// Has the dialogue bubble speak, and waits for the player to tap past its last line.
class DialogueAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override;

    /// Localization keys.
    std::vector<std::string> Lines;

    FIELDS(Lines)
    void OnLoaded(const Content& source) const;
};

class WaitForSecondsAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override;

    float WaitTime = 0;
    FIELDS(WaitTime)
};

/// Base of the actions on one object of the level.
class SceneObjectAction : public NarrativeAction {
public:
    Ref<EcsEntitySceneObject> EntitySceneObject;

    FIELDS(EntitySceneObject)
    void OnLoaded(const Content& source) const { source.Require(bool(EntitySceneObject), "an EntitySceneObject"); }
};

class SwitchObjectActivityAction final : public SceneObjectAction {
public:
    ActionResult Start(const StoryContext& story) const override;

    bool IsActive = false;
    FIELDS_WITH_BASE(SceneObjectAction, IsActive)
};

/// Offers the active gift on the day-completed screen. Without one it is done at once.
class GiftAction final : public NarrativeAction {
public:
    ActionResult Start(const StoryContext& story) const override;

    std::string giftId;
    int GiftIdHash = 0;

    FIELDS(giftId)
    void OnLoaded(const Content& source);
};

/// The camera is never on its way anywhere, so this is done at once.
class WaitForCameraAction final : public NarrativeAction {};

/// Marks the one entity that carries the components below.
struct Narrative {};

struct DialoguePresentationData {
    Ref<const game::DialogueAction> DialogueAction;
};

struct WaitForSecondsPresentationData {
    Ref<const game::WaitForSecondsAction> WaitForSecondsAction;
    float CurrentTime = 0;
};

struct WaitingForScreenHideData {
    UiScreenType ScreenType = UiScreenType::None;
};

struct WaitingForHudHideData {
    game::HudElementType HudElementType = game::HudElementType::None;
};

struct WaitForCameraPresentationData {
    Ref<const game::WaitForCameraAction> WaitForCameraAction;
};

}  // namespace game
