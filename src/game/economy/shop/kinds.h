#pragma once

#include <fmt/ranges.h>

#include <array>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/base/type.h"
#include "game/game.h"

namespace game {

/// Reads a map whose one key is the name of one of `Kinds`, and whose value holds that kind's fields.
template <class Base, class... Kinds>
Asset<Base> LoadOneOf(const Content& from) {
    const auto members = from.Members();
    from.Require(members.size() == 1, "one key, which names the kind");
    const Content& name = members.front().first;
    const Content& fields = members.front().second;

    Asset<Base> value;
    const auto loadIfNamed = [&]<class Kind>(std::type_identity<Kind>) {
        if (name.Text() == TypeName<Kind>()) value = std::make_shared<Kind>(fields.As<Kind>());
    };
    (loadIfNamed(std::type_identity<Kinds>{}), ...);
    if (!value) name.FailExpecting(fmt::format("one of {}", fmt::join(std::array{TypeName<Kinds>()...}, ", ")));
    return value;
}

}  // namespace game
