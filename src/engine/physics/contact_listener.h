#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/fwd.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Two solids that touch, as one of them sees it.
struct Collision {
    Collider& Other;
};

/// Hears, after each fixed step, what the colliders at and below its object touch on the layers that they meet.
/// Contacts are worked out for running listeners only. A callback may deactivate, destroy or unload anything.
///
/// A contact enters in one step, stays in each further one, and exits when the two part. It ends without an exit when
/// either collider is disabled, and enters anew if that comes back.
class ContactListener : public Component {
protected:
    /// One of the two, or both, is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Both are solid, and at least one is a dynamic body's.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class ContactTracker;
    template <class T>
    friend class MemberList;

    struct Contact {
        /// The visit numbers of the own collider and the other, by which contacts are told apart and ordered.
        std::pair<uint64_t, uint64_t> visits;
        Ref<Collider> own;
        Ref<Collider> other;
    };

    void OnRunningChanged() final;

    std::vector<Ref<Collider>> colliders;
    std::vector<Contact> contacts;
    size_t listIndex = 0;
};

}  // namespace engine
