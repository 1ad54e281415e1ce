#pragma once

#include "engine/assets/fields.h"
#include "engine/assets/node.h"
#include "engine/base/ref.h"
#include "engine/scene/fwd.h"

namespace engine {

/// One facet of a scene object. It is *running* while it is enabled and its object is active in the hierarchy.
///
/// A constructor and a destructor must leave the rest of the world alone, because content is also built just to be
/// checked. Joining and leaving the world belongs in the callbacks.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object; }
    Transform& GetTransform() const { return *objectTransform; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return isRunning; }

    /// Where content describes this component, for messages.
    const SourceLocation& Where() const { return where; }

    // Shorthands for the same lookups on Object(), defined in game_object.h.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;

    FIELDS()

protected:
    /// Once, when the object is active for the first time, whether or not this is enabled. All fields are loaded.
    /// Components that become active together are all created before any of them is enabled.
    virtual void OnCreate() {}
    /// Whenever it starts and stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before it is freed, if it was created. Everything that goes with it has been disabled but still exists.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ObjectBuilder;

    /// Lets Behaviour join the frame loop without its subclasses having to pass OnEnable on.
    virtual void OnRunningChanged() {}

    void CreateIfActive();
    void UpdateRunning();

    GameObject* object = nullptr;
    Transform* objectTransform = nullptr;
    SourceLocation where;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
};

}  // namespace engine
