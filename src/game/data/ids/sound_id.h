#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The sounds of the sounds lookup.
NAMED_ENUM(SoundId, None = 0, Tap = 1, PickUpCash = 2, SpendCash = 3, UiShowPopup = 4, UiHidePopup = 5,
           UiBrightClick = 6, UiVeryBrightClick = 7, UiChestIntro = 8, UiChestTouchGround = 9, UiChestOpen = 10,
           UiChestAfterOpen = 11, UiCards = 12, UiUpgrade = 13, UiNoVideoAvailable = 14, TapMob = 15, UiError = 16);

}  // namespace game
