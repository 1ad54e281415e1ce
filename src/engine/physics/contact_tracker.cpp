/*
 * Finds what each listener's colliders touch and tells it what began, went on or ended. Pairs with
 * a trigger come from searching the grids, pairs of solids from the simulation. Each listener's
 * findings are compared with those of its last report, and the differences become notices.
 * Contacts are known by the visit numbers of both colliders, and the lists are sorted by them
 * because they are searched by halving.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/physics_world.h"

namespace engine {

void ContactTracker::Report() {
    // No listener is called until all contacts are known, because a callback may change anything.
    notices.clear();
    GatherSolidTouches();
    for (ContactListener* listener : listeners) {
        FindContacts(*listener);
        NoteChanges(*listener);
    }
    for (const Notice& notice : notices) Deliver(notice);
}

void ContactTracker::GatherSolidTouches() {
    solidTouches.clear();
    bool isAnyHeard = false;
    for (const ContactListener* listener : listeners) {
        for (const auto& collider : listener->colliders) {
            if (collider && collider->solid) isAnyHeard = collider->solid->IsHeard = true;
        }
    }
    // A heard solid implies that the simulation exists; without one there may be none to ask.
    if (!isAnyHeard) return;

    Physics::TheWorld().Simulation->ForEachTouch([this](const btCollisionObject& a, const btCollisionObject& b) {
        const Solid& first = Solid::Of(a);
        const Solid& second = Solid::Of(b);
        // A touch is noted once for each heard side, with that side first, so each finds it under
        // its own visit.
        if (first.IsHeard) solidTouches.emplace_back(&first.Source(), &second.Source());
        if (second.IsHeard) solidTouches.emplace_back(&second.Source(), &first.Source());
    });
    // FindContacts relies on this order to find a collider's touches as one unbroken run.
    std::ranges::sort(solidTouches, {}, [](const SolidTouch& touch) { return touch.first->visit; });
}

void ContactTracker::FindContacts(const ContactListener& listener) {
    Physics::World& world = Physics::TheWorld();
    found.clear();
    for (const auto& own : listener.colliders) {
        // Gone, or out of the world at present.
        if (!own || own->visit == 0) continue;
        const auto add = [&](Collider& other) {
            // Colliders at or below the listener's object, or on the same body, do not count as
            // others.
            const bool isItself = other.Object().IsWithin(listener.Object()) || (own->body && own->body == other.body);
            if (!isItself) found.push_back({{own->visit, other.visit}, own, other});
        };

        world.ForEachGrid(world.MetLayers[own->visitLayer], [&, volume = own->WorldVolume()](ColliderGrid& grid) {
            grid.Search(volume, [&](Collider& other) {
                // Two solids that overlap are passed over here, since their contact comes from the
                // simulation's touches below.
                if (own->isTrigger || other.isTrigger) add(other);
                return true;
            });
        });
        const auto visitOf = [](const SolidTouch& touch) { return touch.first->visit; };
        auto touch = std::ranges::lower_bound(solidTouches, own->visit, {}, visitOf);
        for (; touch != solidTouches.end() && own.Get() == touch->first; ++touch) add(*touch->second);
    }
    std::ranges::sort(found, {}, &Contact::visits);
}

// With (3,7) and (3,9) held and (3,9) and (4,7) found, this notes an exit for (3,7), then a stay
// for (3,9) and an enter for (4,7).
void ContactTracker::NoteChanges(ContactListener& listener) {
    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.visits, {}, &Contact::visits);
    };
    for (const Contact& contact : listener.contacts) {
        if (!isAmong(found, contact)) notices.push_back({listener, contact, Phase::Exit});
    }
    for (const Contact& contact : found) {
        notices.push_back({listener, contact, isAmong(listener.contacts, contact) ? Phase::Stay : Phase::Enter});
    }
    listener.contacts.clear();
    for (const Contact& contact : found) listener.contacts.push_back(contact);
}

void ContactTracker::Deliver(const Notice& notice) {
    const auto& [visits, own, other] = notice.contact;
    ContactListener* listener = notice.listener.Get();
    // An earlier callback may have changed things since the notice was made. A collider that left
    // has visit 0, and one that came back has a new number, so neither matches and the notice is
    // dropped. This is also why disabling a collider brings no exit.
    if (!listener || !listener->IsRunning() || !own || !other || visits != std::pair(own->visit, other->visit)) return;

    const bool isTrigger = own->isTrigger || other->isTrigger;
    switch (notice.phase) {
        case Phase::Enter: return isTrigger ? listener->OnTriggerEnter(*other) : listener->OnCollisionEnter({*other});
        case Phase::Stay: return isTrigger ? listener->OnTriggerStay(*other) : listener->OnCollisionStay({*other});
        case Phase::Exit: return isTrigger ? listener->OnTriggerExit(*other) : listener->OnCollisionExit({*other});
    }
}

}  // namespace engine
