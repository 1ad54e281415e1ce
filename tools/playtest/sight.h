#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/fwd.h"

// What a player can make of the scenes by looking at them.
namespace playtest {

/// What speaks against an object, worded to follow its name: "is inactive". Nothing when it will do.
using Objection = std::optional<std::string>;
using Judge = std::function<Objection(const engine::GameObject&)>;

/// It is out of sight, or nothing on or below it is drawn. What lies in front of it makes no difference.
Objection WhyInvisible(const engine::GameObject& object);
/// It is out of sight, or a touch at its centre would land on other UI.
Objection WhyUntouchable(const engine::GameObject& object);
/// It is untouchable, or input or its button is switched off.
Objection WhyUnresponsive(const engine::GameObject& object);
/// No visible label on or below it contains `part`.
Objection WhyNotReading(const engine::GameObject& object, std::string_view part);

/// In pixels from the bottom left, for an object that is in sight.
engine::Vector2 CenterOnScreen(const engine::GameObject& object);
/// From those pixels to fractions of the window from the top left.
engine::Vector2 ToFractions(engine::Vector2 pixel);

/// The first object, depth first, whose path ends in the names of `path` and that `judge` has nothing against.
engine::GameObject* TryPick(std::string_view path, const Judge& judge);
/// Fails with the objections when there is none.
engine::GameObject& Pick(std::string_view path, const Judge& judge);

}  // namespace playtest
