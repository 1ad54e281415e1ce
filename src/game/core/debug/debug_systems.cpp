/*
 * Turns key presses into world requests, a screen change or direct edits of the runtime data, and
 * sets the target frame rate once at Init. Run handles the request keys first and leaves the
 * cheats for last.
 */
#include "game/core/debug/debug_systems.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "game/data/level_requests.h"
#include "game/data/runtime_data.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr std::pair<KeyCode, UpgradeType> UpgradeKeys[] = {
    {KeyCode::Z, UpgradeType::MobsCount},      {KeyCode::X, UpgradeType::BigMobsCount},
    {KeyCode::C, UpgradeType::HoleSize},       {KeyCode::V, UpgradeType::TornadoCount},
    {KeyCode::B, UpgradeType::TentaclesCount},
};

constexpr std::pair<KeyCode, double> MoneyKeys[] = {{KeyCode::M, 1e3}, {KeyCode::Comma, 1e6}, {KeyCode::Period, 1e8}};

}  // namespace

void HotKeySystem::Run() {
    for (int digit = 1; digit <= 9; ++digit) {
        // Relies on the digit key codes being consecutive. Digit 3 gives the key Digit3 and, as
        // None is 0, Tier3.
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit);
        if (Input::GetKeyDown(key)) world->Post(ChangeTimeScaleRequest{static_cast<TimeScaleTier>(digit)});
    }
    if (Input::GetKeyDown(KeyCode::F)) world->Post<ToggleFpsModeRequest>();
    if (Input::GetKeyDown(KeyCode::S)) world->Post<SaveProgressRequest>();
    // Leaves at once, so no cheat is granted in the frame that opens the map.
    if (Input::GetKeyDown(KeyCode::L)) return uiService->ChangeActiveScreen(UiScreenType::LevelsMap);
    GrantFirstPressedCheat();
}

void HotKeySystem::GrantFirstPressedCheat() {
    for (const auto& [key, upgrade] : UpgradeKeys) {
        if (!Input::GetKeyDown(key)) continue;
        ++runtimeData->UpgradeLevels.at(upgrade);
        // One cheat a frame at most, and upgrades come first: Z and M together raise MobsCount and
        // add no money.
        return;
    }
    for (const auto& [key, amount] : MoneyKeys) {
        if (Input::GetKeyDown(key)) return runtimeData->IncrementCurrencyValue(CurrencyType::Soft, amount);
    }
}

void TargetFpsSystem::Init() {
    Time::SetTargetFrameRate(fpsModes[currentFpsModeIndex]);
}

}  // namespace game
