#pragma once

#include "engine/base/color.h"
#include "engine/ecs/system.h"
#include "engine/render/fwd.h"
#include "engine/tween/tween.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

/// How an object flashes when it is touched. Times are in seconds.
struct Highlightable {
    Ref<engine::Renderer> Renderer;
    Color TouchColor;
    float TouchColoringStartDuration = 0;
    Ease TouchColoringStartEase = Ease::OutQuad;
    /// How long the colour holds, which is also how long a mob keeps pushing.
    float TouchColoringDuration = 0;
    float TouchColoringFinishDuration = 0;
    Ease TouchColoringFinishEase = Ease::OutQuad;
    Sequence HighlightSequence;

    FIELDS(Renderer, TouchColor, TouchColoringStartDuration, TouchColoringStartEase, TouchColoringDuration,
           TouchColoringFinishDuration, TouchColoringFinishEase)
    void OnLoaded(const Content& source) const;
};

/// Asks for a flash.
struct Highlighted {};

/// Plays the flashes, and sees that no object goes back to its pool in the middle of one.
class HighlightableSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static void Flash(ecs::Entity entity, Highlightable& flash);

    ecs::Filter<With<Highlightable, Highlighted>> touched;
    ecs::Filter<With<Highlightable, DestroyRequest>> leaving;
};

}  // namespace game
