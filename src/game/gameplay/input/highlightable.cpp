/*
 * Plays a colour flash on each entity marked Highlighted and takes the mark off, so that one
 * request gives one flash. The sequence is kept in the component, where a new touch or a
 * DestroyRequest can bring it to its end early.
 */
#include "game/gameplay/input/highlightable.h"

#include "engine/render/renderer_tweens.h"
#include "game/bridge/rigidbody_provider.h"

namespace game {

using HighlightableProvider = EcsComponentWithRigidbodyProvider<Highlightable>;
REGISTER_COMPONENT(HighlightableProvider);

void Highlightable::OnLoaded(const Content& source) const {
    source.Require(static_cast<bool>(Renderer), "a Renderer to flash");
}

void HighlightableSystem::Run() {
    for (auto [entity, highlightable] : touched) {
        Flash(entity, highlightable);
        entity.Remove<Highlighted>();
    }
    // This comes after the new flashes have started, so an entity that is touched and destroyed in
    // the same run also ends in its own colour.
    for (auto [entity, highlightable] : leaving) highlightable.HighlightSequence.Complete();
}

void HighlightableSystem::Flash(ecs::Entity entity, Highlightable& flash) {
    // Only once the last flash is over does the renderer show its own colour.
    flash.HighlightSequence.CompleteAndKill();
    Renderer& renderer = *flash.Renderer;
    const Tween in = TweenColor(renderer, flash.TouchColor, flash.TouchColoringStartDuration);
    // The colour to return to is read now, before the first tween has begun to change it.
    const Tween out = TweenColor(renderer, renderer.GetColor(), flash.TouchColoringFinishDuration);
    flash.HighlightSequence = NewSequence(entity)
                                  .Append(in.SetEase(flash.TouchColoringStartEase))
                                  .AppendInterval(flash.TouchColoringDuration)
                                  .Append(out.SetEase(flash.TouchColoringFinishEase));
}

}  // namespace game
