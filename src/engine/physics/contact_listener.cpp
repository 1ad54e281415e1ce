/*
 * Signs a listener on or off with the tracker as it starts or stops running, and forgets its
 * contacts, so that touches still there enter anew.
 */
#include "engine/physics/contact_listener.h"

#include "engine/physics/physics_world.h"

namespace engine {

void ContactListener::OnRunningChanged() {
    ContactTracker& tracker = Physics::TheWorld().Contacts;
    contacts.clear();
    if (!IsRunning()) return tracker.Remove(*this);

    // Gathered once; a list that is already filled is kept.
    if (colliders.empty()) {
        const std::vector<Collider*> below = Object().GetComponentsInChildren<Collider>(Include::Inactive);
        colliders.assign(below.begin(), below.end());
    }
    tracker.Add(*this);
}

}  // namespace engine
