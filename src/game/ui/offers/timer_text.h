#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/time_text.h"
#include "game/game.h"

namespace game {

/// A countdown as "01:35", without whole hours. It is formatted once a second, however often it is asked for.
class TimerText {
public:
    const std::string& Of(float seconds) {
        const auto time = std::chrono::floor<std::chrono::seconds>(FromSeconds(seconds)) % std::chrono::hours(1);
        if (std::exchange(shownTime, time) != time) text = FormatDuration(time, R"(mm\:ss)");
        return text;
    }

private:
    std::optional<std::chrono::seconds> shownTime;
    std::string text;
};

}  // namespace game
