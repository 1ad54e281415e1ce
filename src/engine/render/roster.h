#pragma once

#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Components of one kind, in the order in which they joined. Nothing has to leave it: the dead are swept out.
template <class T>
class Roster {
public:
    void Add(T& component) { members.emplace_back(component); }
    void Sweep() {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
    }

    /// For a kind of which pools hold thousands: a member joins whenever it is enabled, and SweepIdle drops it again.
    void AddOnce(T& component) {
        if (!std::exchange(component.isOnRoster, true)) Add(component);
    }

    void SweepIdle() {
        std::erase_if(members,
                      [](const Ref<T>& member) { return !member || !(member->isOnRoster = member->IsRunning()); });
    }

    template <class Call>
    void ForEachRunning(Call call) const {
        // By index, because a call may add to the list.
        for (size_t i = 0; i < members.size(); ++i) {
            T* member = members[i].Get();
            if (member && member->IsRunning()) call(*member);
        }
    }

    template <class Test>
    T* First(Test passes) const {
        for (const Ref<T>& member : members) {
            if (member && passes(*member)) return member.Get();
        }
        return nullptr;
    }

private:
    std::vector<Ref<T>> members;
};

}  // namespace engine
