/*
 * Passes what happens to widgets on to an entity world as typed events. A source hears touches,
 * drags and its neighbours' signals, and each of them ends in Emit, which finds the emitter above
 * and posts to its world. Until InjectInto has given the emitter a world, events are dropped.
 */
#include "engine/ui/ui_event_emitter.h"

#include "engine/ecs/system.h"
#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace engine {

using enum UiEventKind;

REGISTER_COMPONENT(UiEventEmitter);
REGISTER_COMPONENT(UiEventSource);

void UiEventEmitter::InjectInto(ecs::SystemList& systems, ecs::World& world) {
    target = world;
    // Every kind in UiEventKind is listed here, and a new one needs its own entry to be cleaned
    // up.
    systems.Provide(*this)
        .OneFrame<UiEvent<Down>, UiEvent<Up>, UiEvent<Enter>, UiEvent<Exit>, UiEvent<Click>>()
        .OneFrame<UiEvent<BeginDrag>, UiEvent<Drag>, UiEvent<EndDrag>, UiEvent<Show>, UiEvent<Hide>>()
        .OneFrame<UiEvent<ButtonClick>, UiEvent<ToggleOn>, UiEvent<ToggleOff>, UiEvent<Scroll>>();
}

template <UiEventKind Kind>
void UiEventSource::Emit(Vector2 position) const {
    // Looked up for each event, so a source moved under another emitter reports to that one.
    const auto* emitter = Object().GetComponentInParent<UiEventEmitter>();
    if (emitter && emitter->target) emitter->target->Post(UiEvent<Kind>{Object(), position});
}

void UiEventSource::OnCreate() {
    if (auto* button = GetComponent<Button>()) listeners += button->Clicked.Connect([this] { Emit<ButtonClick>(); });
    if (auto* toggle = GetComponent<Toggle>()) {
        // Changed is also raised by SetOn, so a toggle switched from code is reported like a
        // clicked one.
        listeners += toggle->Changed.Connect([this](bool isOn) { isOn ? Emit<ToggleOn>() : Emit<ToggleOff>(); });
    }
    if (auto* scrollView = GetComponent<ScrollView>()) {
        // This position is the normalized one, not a place on the screen.
        listeners += scrollView->Scrolled.Connect([this](Vector2 position) { Emit<Scroll>(position); });
    }
}

void UiEventSource::OnEnable() {
    // An object enabled before the emitter has its world sends no Show later.
    Emit<Show>();
}

void UiEventSource::OnDisable() {
    Emit<Hide>();
}

void UiEventSource::OnPointerDown(const PointerEvent& event) {
    Emit<Down>(event.Position);
}

void UiEventSource::OnPointerUp(const PointerEvent& event) {
    Emit<Up>(event.Position);
}

void UiEventSource::OnPointerEnter(const PointerEvent& event) {
    Emit<Enter>(event.Position);
}

void UiEventSource::OnPointerExit(const PointerEvent& event) {
    Emit<Exit>(event.Position);
}

void UiEventSource::OnClick(const PointerEvent& event) {
    Emit<Click>(event.Position);
}

void UiEventSource::OnBeginDrag(const PointerEvent& event) {
    Emit<BeginDrag>(event.Position);
}

void UiEventSource::OnDrag(const PointerEvent& event) {
    Emit<Drag>(event.Position);
}

void UiEventSource::OnEndDrag(const PointerEvent& event) {
    Emit<EndDrag>(event.Position);
}

}  // namespace engine
