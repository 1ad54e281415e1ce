#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class PlayerSettingsService;

/// Sends the player to the rating page, and remembers having done so.
class RateUsService final : public Component {
public:
    static constexpr std::string_view RateUsUrl = "";

    void Init(PlayerSettingsService& settingsService);

    bool IsRateUsAvailable() const { return isRateUsAvailable; }
    /// The change reaches the file with the next save of the settings.
    void SetRateUsAvailable(bool isAvailable);

    void SendRateUsRequest();

private:
    Ref<PlayerSettingsService> playerSettingsService;
    bool isRateUsAvailable = false;
};

}  // namespace game
