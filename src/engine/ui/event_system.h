#pragma once

#include <vector>

#include "engine/base/current.h"
#include "engine/base/math.h"
#include "engine/scene/game_object.h"

namespace engine {

struct Touch;

/// Turns touches into the calls of pointer and drag listeners. Points are the window's pixels from the bottom left.
class EventSystem : public Current<EventSystem> {
public:
    /// While it is off, no touch reaches the UI, and those in progress end without a click.
    static bool IsEnabled() { return Instance().isEnabled; }
    static void SetEnabled(bool enabled) { Instance().isEnabled = enabled; }

    /// The object of the foremost graphic that catches touches there, or null. The switch makes no difference.
    static GameObject* ObjectAt(Vector2 point);
    static bool IsPointerOverUi(Vector2 point) { return ObjectAt(point) != nullptr; }
    /// The object whose pointer listeners a touch there would go to, or null.
    static GameObject* ListenerAt(Vector2 point);

    EventSystem();
    ~EventSystem();

    void Update();

private:
    struct Contact;

    void Begin(const Touch& touch);
    void Move(Contact& contact, Vector2 position) const;
    void BeginDrag(Contact& contact) const;

    std::vector<Contact> contacts;
    bool isEnabled = true;
};

}  // namespace engine
