#pragma once

#include <vector>

namespace engine {

/// A list that is joined and left in constant time. Its order follows from the order of joining and leaving alone.
template <class T>
class MemberList {
public:
    void Add(T& member) {
        member.listIndex = members.size();
        members.push_back(&member);
    }

    void Remove(T& member) {
        members[member.listIndex] = members.back();
        members.back()->listIndex = member.listIndex;
        members.pop_back();
    }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<T*> members;
};

}  // namespace engine
