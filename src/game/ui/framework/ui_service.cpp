/*
 * Opens and closes screens, one active at a time. Changing screen closes the current one and opens
 * the next, and both go into timed lists that advance only when the Process methods are called.
 * When a closing time runs out, the screen's object is switched off. Input is held off by a set of
 * blockers, keyed by screen address here, and comes back when the set is empty.
 */
#include "game/ui/framework/ui_service.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"
#include "game/data/service.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/services/audio/sound_requests.h"

namespace game {

REGISTER_COMPONENT(UiService);

void UiService::Init() {
    // Inactive objects are included, or a screen switched off in the scene would never be managed.
    const auto found = Object().GetComponentsInChildren<UiScreen>(Include::Inactive);
    screens.assign(found.begin(), found.end());
    showingScreens.reserve(screens.size());
    hidingScreens.reserve(screens.size());
}

// A debug key, which is live in every build.
void UiService::Update() {
    if (world && Input::GetKeyDown(KeyCode::A)) Service<RewardsService>::Get().AddRewardChest(RewardChestType::Gold);
}

void UiService::EnableAllScreens() {
    for (const auto& screen : screens) screen->Object().SetActive(true);
}

void UiService::InitAllScreens(const LevelContext& level) {
    for (const auto& screen : screens) screen->Init(level);
}

void UiService::DisableAllScreens() {
    currentScreen = nullptr;
    for (const auto& screen : screens) screen->Object().SetActive(false);
}

void UiService::Shutdown() {
    for (const auto& screen : screens) screen->Shutdown();
    // A menu that was open when the level ended is never hidden, and would leave the next level muffled.
    normalMixerSnapshot.TransitionTo(MixerTransitionTime);
    inputBlockers.clear();
    EventSystem::SetEnabled(true);
}

void UiService::ChangeActiveScreen(UiScreenType type) {
    if (IsShowing(type)) return;

    // Must precede the next line, since it acts on currentScreen and then clears it. It also puts
    // the normal mixer snapshot before the muffled one, so going from one overlapping menu to
    // another ends muffled.
    HideActiveScreen();
    currentScreen = ScreenOf(type);
    const auto closing = std::ranges::find(hidingScreens, type, &ProcessingScreenData::ScreenType);
    if (closing == hidingScreens.end()) {
        currentScreen->Object().SetActive(true);
    } else {
        // The screen is reopened while still closing. Its entry has to go, or Advance would switch
        // the object off while it is open, and its input block is released here because that
        // closing will never finish.
        hidingScreens.erase(closing);
        EnableInput(currentScreen.Get());
    }
    ShowActiveScreen();
}

void UiService::ShowActiveScreen() {
    if (!currentScreen || IsShowing(CurrentScreenType())) return;

    UiScreen& screen = *currentScreen;
    // Input waits for both animations when one screen replaces another. If closing takes 0.4
    // seconds and opening 0.6, the first release leaves this blocker in the set and touches return
    // after 0.6.
    if (!hidingScreens.empty()) DisableInput(&screen);
    const float duration = screen.Show();
    showingScreens.push_back({screen.ScreenType(), screen, duration});
    if (screen.IsOverlapping) overlappingMenuMixerSnapshot.TransitionTo(MixerTransitionTime);
    if (world) world->Post(PlayUiSoundRequest{SoundId::UiShowPopup});
}

void UiService::HideActiveScreen() {
    if (!currentScreen || IsHiding(CurrentScreenType())) return;

    UiScreen& screen = *currentScreen;
    DisableInput(&screen);
    const float duration = screen.Hide();
    hidingScreens.push_back({screen.ScreenType(), screen, duration});
    if (screen.IsOverlapping) normalMixerSnapshot.TransitionTo(MixerTransitionTime);
    currentScreen = nullptr;
    if (world) world->Post(PlayUiSoundRequest{SoundId::UiHidePopup});
}

bool UiService::IsShowing(UiScreenType type) const {
    return std::ranges::count(showingScreens, type, &ProcessingScreenData::ScreenType) > 0;
}

bool UiService::IsHiding(UiScreenType type) const {
    return std::ranges::count(hidingScreens, type, &ProcessingScreenData::ScreenType) > 0;
}

// Blockers form a set, so blocking twice with one address still needs only one release.
void UiService::DisableInput(const void* blocker) {
    inputBlockers.insert(blocker);
    EventSystem::SetEnabled(false);
}

void UiService::EnableInput(const void* blocker) {
    inputBlockers.erase(blocker);
    EventSystem::SetEnabled(IsInputEnabled());
}

void UiService::ProcessShowingScreens() {
    Advance(showingScreens, false);
}

void UiService::ProcessHidingScreens() {
    Advance(hidingScreens, true);
}

void UiService::ProcessScreens() {
    ProcessShowingScreens();
    ProcessHidingScreens();
}

UiScreen& UiService::ScreenOf(UiScreenType type) const {
    const auto found = std::ranges::find(screens, type, [](const auto& screen) { return screen->ScreenType(); });
    if (found == screens.end()) throw std::out_of_range(fmt::format("Screen with type {} not found", type));
    return **found;
}

void UiService::Advance(std::vector<ProcessingScreenData>& list, bool isHiding) {
    // Goes backwards because erasing an entry shifts only those after it, which have been handled
    // already.
    for (auto i = std::ssize(list) - 1; i >= 0; --i) {
        list[i].CurrentProcessingTime += Time::Delta();
        // With a duration of 0.25 and frames of 0.1, the entry ends on the third call, at 0.3.
        if (list[i].CurrentProcessingTime < list[i].Duration) continue;

        UiScreen& screen = *list[i].UiScreen;
        if (isHiding) screen.Object().SetActive(false);
        // For a screen that opened without blocking, this erases nothing and leaves other blockers
        // in force.
        EnableInput(&screen);
        list.erase(list.begin() + i);
    }
}

}  // namespace game
