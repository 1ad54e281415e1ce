#pragma once

#include <iterator>
#include <tuple>
#include <type_traits>

#include "engine/ecs/world.h"

namespace engine {

template <class... Components>
struct With {};

template <class... Components>
struct Without {};

}  // namespace engine

namespace engine::ecs {

/// What every filter can do, whichever components it names.
class FilterBase {
public:
    /// Passes the entities that matched when the walk began and still do.
    class Walk {
    public:
        explicit Walk(Ref<detail::MatchList> matches);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

        Entity operator*() const { return Entity(Record()); }
        void operator++() { SkipGapsFrom(position + 1); }
        bool operator==(std::default_sentinel_t) const { return position >= end; }

    protected:
        detail::EntityRecord& Record() const { return *list->entities[position]; }

    private:
        void SkipGapsFrom(size_t start) {
            const detail::MatchList* matches = list.Get();
            position = matches ? start : end;
            while (position < end && !matches->entities[position]) ++position;
        }

        Ref<detail::MatchList> list;
        size_t position = 0;
        size_t end = 0;
    };

    struct EntityRange {
        Ref<detail::MatchList> matches;
        Walk begin() const { return Walk(matches); }
        std::default_sentinel_t end() const { return {}; }
    };

    int Count() const { return matches ? static_cast<int>(matches->count) : 0; }
    bool IsEmpty() const { return Count() == 0; }
    /// The entity that has matched longest; a dead handle when there is none.
    Entity First() const { return IsEmpty() ? Entity() : *Walk(matches); }
    /// For a loop that needs no components.
    EntityRange Entities() const { return {matches}; }

protected:
    /// The world of the system that is being constructed, if one is.
    static World* SystemWorld();

    /// Checks nothing: an entity that matches has what is wanted.
    template <class T>
    static T& ComponentOf(const detail::EntityRecord& match) {
        return *static_cast<T*>(match.world->pools[detail::ComponentIndex<T>()]->At(match.id));
    }

    template <class... Wanted, class... Unwanted>
    void Bind(World& world, With<Wanted...>, Without<Unwanted...>) {
        const size_t index = TypeIndex<FilterBase>::Of<std::pair<With<Wanted...>, Without<Unwanted...>>>();
        if (index >= world.filters.size() || !world.filters[index]) {
            (world.PoolFor<Wanted>(), ...);
            (world.PoolFor<Unwanted>(), ...);
            world.AddFilter(index, {detail::ComponentIndex<Wanted>()...}, {detail::ComponentIndex<Unwanted>()...});
        }
        matches = world.filters[index].get();
    }

    Ref<detail::MatchList> matches;
};

template <class Wanted, class Unwanted = Without<>>
class Filter;

/// The entities that have all of some components and none of some others, in the order in which they came to match.
/// The world may be changed in any way during a walk. A walk gives the entity and its wanted components, but for
/// tags, which hold nothing:
///
///     for (auto [entity, place, speed] : Filter<With<Place, Speed, Awake>, Without<Frozen>>(world)) ...
///
/// A member of a system finds the system's world by itself. A filter without a world, or whose world is gone, is
/// empty.
template <class... Wanted, class Unwanted>
class Filter<With<Wanted...>, Unwanted> : public FilterBase {
    static_assert(sizeof...(Wanted) > 0);

public:
    Filter() {
        if (World* world = SystemWorld()) Bind(*world, With<Wanted...>{}, Unwanted{});
    }
    explicit Filter(World& world) { Bind(world, With<Wanted...>{}, Unwanted{}); }

    class Iterator : public Walk {
    public:
        using Walk::Walk;

        auto operator*() const {
            detail::EntityRecord& entity = Record();
            return std::tuple_cat(std::tuple(Walk::operator*()), DataOf<Wanted>(entity)...);
        }

    private:
        template <class T>
        static auto DataOf([[maybe_unused]] const detail::EntityRecord& entity) {
            if constexpr (std::is_empty_v<T>) {
                return std::tuple<>();
            } else {
                return std::tuple<T&>(ComponentOf<T>(entity));
            }
        }
    };

    Iterator begin() const { return Iterator(matches); }
    std::default_sentinel_t end() const { return {}; }
};

inline FilterBase::Walk::Walk(Ref<detail::MatchList> matches) {
    if (!matches || matches->count == 0) return;
    list = matches;
    if (list->HasGaps()) list->CloseGaps();
    ++list->walkers;
    end = list->entities.size();
    SkipGapsFrom(0);
}

inline FilterBase::Walk::~Walk() {
    if (detail::MatchList* matches = list.Get()) --matches->walkers;
}

}  // namespace engine::ecs
