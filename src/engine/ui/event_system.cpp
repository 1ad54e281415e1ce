/*
 * Follows fingers from touch to release and tells listeners on UI objects about it. Begin finds
 * the graphic under a new touch and keeps a Contact with the nearest pointer listeners; Move may
 * hand that contact over to drag listeners; End releases both kinds and may click. A callback can
 * stop or destroy listeners, so a Receiver checks its references just before each call.
 */
#include "engine/ui/event_system.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer_listener.h"

namespace engine {
namespace {

/// How far a finger moves, in canvas units, before it drags.
constexpr float DragThreshold = 24;

}  // namespace

/// The listeners of one object.
template <class Listener>
class Receiver {
public:
    /// Those of the nearest object, from `start` upward, that has any running.
    static Receiver Above(GameObject* start) {
        Receiver receiver;
        // The climb ends at the first object that yields a listener, after the inner loop has
        // collected the others there. A null start gives an empty receiver, which tells nobody.
        for (; start && !receiver.object; start = start->Parent()) {
            for (Component* component : start->GetComponents<Component>()) {
                auto* listener = dynamic_cast<Listener*>(component);
                if (!listener || !component->IsRunning()) continue;
                receiver.object = start;
                receiver.listeners.emplace_back(component, listener);
            }
        }
        return receiver;
    }

    GameObject* Object() const { return object.Get(); }

    template <class... Arguments>
    void Tell(void (Listener::*call)(const Arguments&...), const Arguments&... arguments) const {
        for (const auto& [component, listener] : listeners) {
            if (component && component->IsRunning()) (listener->*call)(arguments...);
        }
    }

    /// Reaches those that have stopped running too, or they would wait for the end for ever.
    void TellEnd(void (Listener::*call)(const PointerEvent&), const PointerEvent& event) const {
        for (const auto& [component, listener] : listeners) {
            if (component) (listener->*call)(event);
        }
    }

private:
    Ref<GameObject> object;
    // The bare pointer may be used only while the reference beside it is not null.
    std::vector<std::pair<Ref<Component>, Listener*>> listeners;
};

/// A finger that came down on the UI.
struct EventSystem::Contact {
    PointerEvent event;
    Ref<GameObject> hit;
    Receiver<PointerListener> pressed;
    Receiver<DragListener> dragged;
    bool isInside = true;
    bool hasLeftItsPlace = false;

    void End(bool canClick) const {
        pressed.TellEnd(&PointerListener::OnPointerUp, event);
        dragged.TellEnd(&DragListener::OnEndDrag, event);
        // Asked after the releases, whose callbacks may have destroyed the pressed object. A
        // contact that is dragging or has slid off does not click.
        if (!canClick || !isInside || dragged.Object() || !pressed.Object()) return;
        Log::Debug("Clicked {}", pressed.Object()->Path());
        pressed.Tell(&PointerListener::OnClick, event);
    }
};

// Defaulted here, where Contact is complete, as destroying a list of contacts requires.
EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

GameObject* EventSystem::ObjectAt(Vector2 point) {
    const Graphic* graphic = Canvases::Instance().GraphicAt(point);
    return graphic ? &graphic->Object() : nullptr;
}

GameObject* EventSystem::ListenerAt(Vector2 point) {
    return Receiver<PointerListener>::Above(ObjectAt(point)).Object();
}

void EventSystem::Update() {
    for (const Touch& touch : Input::Touches()) {
        // Asked for every touch, because the click of one finger may turn the system off.
        if (!isEnabled) break;
        if (touch.Phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto contact = std::ranges::find(contacts, touch.Id, [](Contact& other) { return other.event.FingerId; });
        // No contact was made when this finger came down, so its later moves are ignored.
        if (contact == contacts.end()) continue;
        // Done in the last frame too, so that a click is judged by where the finger lifted.
        Move(*contact, touch.Position);
        if (!touch.IsOver()) continue;
        // Taken off the list first, so that the callbacks in End find the finger already gone.
        const Contact ended = std::move(*contact);
        contacts.erase(contact);
        ended.End(touch.Phase == TouchPhase::Ended);
    }
    if (isEnabled) return;
    // Once switched off, the system releases the fingers that it still follows, without clicks.
    for (const Contact& contact : std::exchange(contacts, {})) contact.End(false);
}

void EventSystem::Begin(const Touch& touch) {
    GameObject* hit = ObjectAt(touch.Position);
    if (!hit) return;

    auto pressed = Receiver<PointerListener>::Above(hit);
    const auto holdsIt = [&](const Contact& other) { return other.pressed.Object() == pressed.Object(); };
    // A second finger on a listener that is already held is dropped, for dragging as well. With no
    // listener to hold, the contact is still made, as it may become a drag.
    if (pressed.Object() && std::ranges::any_of(contacts, holdsIt)) return;

    const Contact& contact = contacts.emplace_back(Contact{{touch.Id, touch.Position, touch.Position}, hit, pressed});
    Receiver<DragListener>::Above(hit).Tell(&DragListener::OnDragPossible);
    contact.pressed.Tell(&PointerListener::OnPointerDown, contact.event);
}

void EventSystem::Move(Contact& contact, Vector2 position) const {
    const bool hasMoved = std::exchange(contact.event.Position, position) != position;
    // The threshold is turned into pixels: at 2 pixels per unit it is 48.
    const bool isFar = glm::distance(position, contact.event.PressPosition) > DragThreshold * Canvas::PixelsPerUnit();
    // Tried once per contact, even if no one takes the drag. It comes before OnDrag, so listeners
    // hear of the beginning first.
    if (isFar && !std::exchange(contact.hasLeftItsPlace, true)) BeginDrag(contact);
    if (hasMoved) contact.dragged.Tell(&DragListener::OnDrag, contact.event);

    if (!contact.pressed.Object()) return;
    const GameObject* under = ObjectAt(position);
    // Empty space counts as outside, and so does a graphic from elsewhere that covers the pressed
    // object.
    const bool isInside = under && under->IsWithin(*contact.pressed.Object());
    if (std::exchange(contact.isInside, isInside) == isInside) return;
    contact.pressed.Tell(isInside ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit, contact.event);
}

void EventSystem::BeginDrag(Contact& contact) const {
    auto dragged = Receiver<DragListener>::Above(contact.hit.Get());
    if (!dragged.Object()) return;
    // A press on a button inside a draggable list ends here: the button gets its release now and,
    // as `pressed` is left empty, no click later.
    if (contact.pressed.Object() != dragged.Object()) {
        std::exchange(contact.pressed, {}).TellEnd(&PointerListener::OnPointerUp, contact.event);
    }
    // This contact cannot match itself, because its own `dragged` is still empty.
    const auto dragsIt = [&](const Contact& other) { return other.dragged.Object() == dragged.Object(); };
    if (std::ranges::any_of(contacts, dragsIt)) return;

    Log::Debug("Dragging {}", dragged.Object()->Path());
    contact.dragged = std::move(dragged);
    contact.dragged.Tell(&DragListener::OnBeginDrag, contact.event);
}

}  // namespace engine
