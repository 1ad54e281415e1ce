#pragma once

#include "engine/base/enum.h"
#include "engine/base/signal.h"
#include "engine/ecs/fwd.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

NAMED_ENUM(UiEventKind, Down, Up, Enter, Exit, Click, BeginDrag, Drag, EndDrag, Show, Hide, ButtonClick, ToggleOn,
           ToggleOff, Scroll);

/// A one-frame component on an entity of its own: something has happened to a widget with a UiEventSource.
template <UiEventKind Kind>
struct UiEvent {
    Ref<GameObject> Sender;
    /// The finger's place on the screen, or a scroll view's normalized position.
    Vector2 Position;
};

/// Carries the events of the UI event sources below its object into an entity world.
class UiEventEmitter final : public Component {
public:
    /// Offers itself to the list's systems, ends the list with a clean-up point for each kind of event, and from now
    /// on emits into `world` for as long as that exists.
    void InjectInto(ecs::SystemList& systems, ecs::World& world);

private:
    friend class UiEventSource;

    Ref<ecs::World> target;
};

/// Reports what happens to its object to the nearest emitter above it. It takes the object's touches and drags as any
/// listener does.
class UiEventSource final : public Component, public PointerListener, public DragListener {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    template <UiEventKind Kind>
    void Emit(Vector2 position = {}) const;

    Connections listeners;
};

}  // namespace engine
