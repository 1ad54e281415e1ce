#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/content.h"
#include "engine/base/type.h"
#include "game/game.h"

namespace game {

/// Authored values by an enumeration, in their authored order. In content it is a map. A value that has an `Id` is
/// given its key.
template <NamedEnum Key, class Value>
class Lookup {
public:
    const Value* Find(Key key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    bool Contains(Key key) const { return Find(key) != nullptr; }
    /// Throws for a key without an entry.
    const Value& operator[](Key key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range(fmt::format("The configuration has no entry for {} {}", TypeName<Key>(), key));
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }

    /// Adds the members of a map in content, and refuses a key that is here already.
    void Add(const Content& map) {
        for (const auto& [name, source] : map.Members()) {
            const auto key = name.template As<Key>();
            name.Require(!Contains(key), "a key that has not been used before");
            [[maybe_unused]] Value& value = entries.emplace_back(key, source.template As<Value>()).second;
            if constexpr (requires { value.Id = key; }) value.Id = key;
        }
    }

private:
    using Entry = std::pair<Key, Value>;
    std::vector<Entry> entries;
};

template <class Key, class Value>
void Load(const Content& from, Lookup<Key, Value>& lookup) {
    lookup = {};
    lookup.Add(from);
}

}  // namespace game
