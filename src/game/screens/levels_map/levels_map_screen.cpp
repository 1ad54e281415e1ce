/*
 * Builds the level map when the screen is initialised, scrolls it to the player's level when
 * shown, and plays the journey to a level that has just been bought. The purchase arrives through
 * the bubble's signal: the new index is written to the save, input is blocked, and a tween
 * sequence completes the dots, unlocks the marker and grows the black hole. When the sequence
 * ends, input returns and a request to change level is posted to the world.
 */
#include "game/screens/levels_map/levels_map_screen.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/level_requests.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/save/save_data.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(LevelsMapScreen);

// The background comes first because names, dots and markers are placed from the cells' positions.
// The currency listener comes last, when the bubble it refreshes has been decided on.
void LevelsMapScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    CreateBackgroundLayer();
    CreateMetaDataLayer();
    listeners += RuntimeData->OnCurrencyUpdate.Connect([this](CurrencyType) { OnCurrencyUpdate(); });
}

// The sequence is killed before the objects it animates are destroyed. The black hole needs its
// own Destroy because CreateBlackHole moved it out of the layer; markers, dots, pointer and bubble
// go with the layer.
void LevelsMapScreen::Shutdown() {
    closeClick.Disconnect();
    goToNextLevelSequence.Kill();
    if (levelsMapBlackHole) levelsMapBlackHole->Object().Destroy();
    if (metaDataLayer) metaDataLayer->Object().Destroy();
    for (const auto& cell : mapCells) cell->Object().Destroy();
    mapCells.clear();
    mapMarkers.clear();
    mapWaypoints.clear();
    UiScreenWithAnimation::Shutdown();
}

float LevelsMapScreen::Show() {
    const float duration = UiScreenWithAnimation::Show();
    closeClick = closeButton->Clicked.Connect([this] { CloseButton_OnClick(); });
    ScrollToCurrentLevel();
    if (unlockLevelBubble) unlockLevelBubble->PlayShowAnimation();
    levelsMapPointer->PlayShowAnimation();
    return duration;
}

float LevelsMapScreen::Hide() {
    closeClick.Disconnect();
    return UiScreenWithAnimation::Hide();
}

// Brings the current cell into view without leaving the map's range. With a cell height of 1000, a
// local y of 3000 and a content height of 5000, y becomes -2000; a local y of 500 would give 500,
// which is clamped to 0.
void LevelsMapScreen::ScrollToCurrentLevel() {
    RectTransform& content = contentView->ContentRect();
    const RectTransform& cell = CellRect(SaveData->LevelIndex);
    const float y = std::clamp(cell.Height() - cell.LocalPosition().y, -content.Height(), 0.0f);
    content.SetAnchoredPosition({content.AnchoredPosition().x, y});
}

void LevelsMapScreen::OnCurrencyUpdate() {
    if (unlockLevelBubble) unlockLevelBubble->UpdateView();
}

void LevelsMapScreen::CloseButton_OnClick() {
    Close();
    World->Post(ChangeGameplayStateRequest{GameplayState::MainGameplay});
}

void LevelsMapScreen::GoToLevelButton_OnClick(int levelIndex) {
    // The price has just been paid, so a save made on the way there must hold the level too.
    SaveData->LevelIndex = levelIndex;

    // Not the screen's own address: UiService releases that one when the opening animation ends.
    Service<UiService>::Get().DisableInput(&goToNextLevelSequence);
    // The black hole takes the marker's world position once and does not scroll with the map, so
    // the map must be at rest first.
    contentView->StopMovement();
    CreateBlackHole(levelIndex);
    goToNextLevelSequence.Kill();
    // PlayJourney reads levelsMapBlackHole, so the hole must exist by now.
    goToNextLevelSequence = PlayJourney(levelIndex).AppendCallback([this, levelIndex] { Arrive(levelIndex); });
}

Sequence LevelsMapScreen::PlayJourney(int levelIndex) {
    const LevelsMapData& map = Map();
    const Sequence journey = NewSequence(*this);

    journey.AppendCallback([this] { unlockLevelBubble->PlayHideAnimation(); }).AppendInterval(map.DelayBeforeDots);
    // The dots to complete belong to the leg that leaves the previous level, so levelIndex must be
    // at least 1. Four dots with a delay of 0.1 take 0.4 in all.
    for (const auto& dot : mapWaypoints.at(levelIndex - 1)) {
        journey.AppendCallback([dot] { dot->PlayCompleteAnimation(); }).AppendInterval(map.DelayBetweenDots);
    }

    const Ref<LevelsMapLevelMarker> marker = mapMarkers.at(levelIndex);
    const Sprite& unlocked = map.MapCells.at(levelIndex).LevelMarkerSprite;
    Transform& shape = marker->GetTransform();
    // The sprite is swapped while the marker is at scale 0, so the change itself is not seen.
    journey.Append(TweenScale(shape, 0, map.HideLockedLevelMarkerDuration).SetEase(map.HideLockedLevelMarkerEase))
        .AppendCallback([marker, unlocked] { marker->LevelMarkerImage().SetSprite(unlocked); })
        .Append(TweenScale(shape, 1, map.ShowLevelMarkerDuration).SetEase(map.ShowLevelMarkerDurationEase));

    Transform& hole = levelsMapBlackHole->GetTransform();
    return journey.AppendInterval(map.DelayBeforeBlackHole)
        .Append(TweenScale(hole, 1, map.BlackHoleAnimationDuration).SetEase(map.BlackHoleAnimationEase));
}

void LevelsMapScreen::Arrive(int levelIndex) {
    // The key must be the same one that was passed to DisableInput.
    Service<UiService>::Get().EnableInput(&goToNextLevelSequence);
    // Analytics counts levels from 1 and the request from 0: index 3 is reported as 4.
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::GoToLevel, {{Params::Level, levelIndex + 1}});
    World->Post(GoToLevelRequest{levelIndex});
}

}  // namespace game
