#include "playtest/autoplay/journal.h"

#include "engine/base/log.h"
#include "engine/base/time_text.h"
#include "game/data/config/upgrades_data.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/upgrades/upgrades_hud_element.h"
#include "playtest/autoplay/game_view.h"
#include "playtest/autoplay/shopping.h"

namespace playtest {

using namespace game;

namespace {

constexpr float FirstHour = 3600;
constexpr int MobsPerMilestone = 50;

std::string Clock(float seconds) {
    return FormatDuration(FromSeconds(seconds), R"(h\:mm\:ss)");
}

const std::vector<UpgradeType>& UpgradesOf(const GameView& game, HudElementType panel) {
    return game.Hud.GetHudElement<UpgradesHudElement>(panel)->UpgradeTypes;
}

/// Those that hold now. A prestige takes some of them back.
std::set<std::string> Milestones(const GameView& game) {
    const auto isBought = [&](UpgradeType type) { return game.LevelOf(type) > 0; };
    const NarrativeProgress& story = game.Story();

    std::set<std::string> milestones{fmt::format("level {}", game.Progress.LevelNumber()),
                                     fmt::format("prestige {}", game.Progress.PrestigeLevel)};
    if (isBought(UpgradeType::MobsCount)) milestones.insert("first upgrade");
    if (std::ranges::any_of(UpgradesOf(game, HudElementType::UpgradesAbilities), isBought)) {
        milestones.insert("first ability");
    }
    for (int mobs = MobsPerMilestone; mobs <= game.Live.MobsCount; mobs += MobsPerMilestone) {
        milestones.insert(fmt::format("{} mobs", mobs));
    }
    for (const QuestId id : story.ClaimedQuestsIds) milestones.insert("quest " + NameOf(id));
    if (story.ClaimedQuestsIds.size() >= story.QuestsIndices.size()) milestones.insert("every quest claimed");
    return milestones;
}

}  // namespace

void Journal::Observe(const GameView& game) {
    now = game.Progress.LevelPlayedTime();
    if (!reached) {
        reached = Milestones(game);
        lastChance = now;
        for (const HudElementType panel : {HudElementType::UpgradesMobs, HudElementType::UpgradesAbilities}) {
            neverBought.insert(UpgradesOf(game, panel).begin(), UpgradesOf(game, panel).end());
        }
        for (const UpgradeType type : EnumValues<UpgradeType>()) {
            if (UpgradesData::IsHardUpgrade(type)) neverBought.insert(type);
        }
    }
    for (const std::string& milestone : Milestones(game)) {
        if (!reached->insert(milestone).second) continue;
        Log::Info("autoplay {} {}, earning {}", Clock(now), milestone,
                  ToIdleGameFormat(game.Progress.LongTermAverageProfitPerSecond));
    }
    std::erase_if(neverBought, [&](UpgradeType type) { return game.LevelOf(type) > 0; });
    ObserveWait(game);
}

void Journal::ObserveWait(const GameView& game) {
    if (lastChance >= FirstHour) return;
    if (now - lastChance > longestWait) {
        longestWait = now - lastChance;
        longestWaitEnd = now;
    }
    if (CanAffordAnything(game) || game.QuestToClaim() != QuestId::None) lastChance = now;
}

void Journal::Close() const {
    if (longestWait > 0) {
        Log::Info("autoplay: the longest wait in the first hour with nothing to buy or claim was {:.0f} s, until {}",
                  longestWait, Clock(longestWaitEnd));
    }
    std::string names;
    for (const UpgradeType type : neverBought) names += " " + NameOf(type);
    if (!names.empty()) Log::Info("autoplay: not bought by {}:{}", Clock(now), names);
}

}  // namespace playtest
