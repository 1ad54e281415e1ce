#pragma once

#include <utility>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/member_list.h"

namespace engine {

/// Finds what each running listener touches after a step, and tells it how that differs from the step before.
class ContactTracker {
public:
    void Add(ContactListener& listener) { listeners.Add(listener); }
    void Remove(ContactListener& listener) { listeners.Remove(listener); }

    void Report();

private:
    using Contact = ContactListener::Contact;
    using SolidTouch = std::pair<Collider*, Collider*>;

    enum class Phase { Enter, Stay, Exit };

    struct Notice {
        Ref<ContactListener> listener;
        Contact contact;
        Phase phase;
    };

    void GatherSolidTouches();
    void FindContacts(const ContactListener& listener);
    void NoteChanges(ContactListener& listener);
    static void Deliver(const Notice& notice);

    MemberList<ContactListener> listeners;

    // These only last for a step, and are kept for their memory.
    std::vector<SolidTouch> solidTouches;
    std::vector<Contact> found;
    std::vector<Notice> notices;
};

}  // namespace engine
