#pragma once

#include "game/narrative/tutorials/tutorial.h"

namespace game {

class PlayerSettingsService;

/// Ends when the player owns a skin other than the first two.
class BuySkinTutorial final : public Tutorial {
public:
    bool IsTutorialComplete(const StoryContext& story) const override;
    void Init(const StoryContext& story) override;

private:
    Ref<PlayerSettingsService> settingsService;
};

}  // namespace game
