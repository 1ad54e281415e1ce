/*
 * Follows a playthrough from one look at the game to the next and logs how it progresses. Observe
 * compares the present milestones with those already reached and logs the new ones, strikes bought
 * upgrades off a list, and feeds two wait timers. Close then reports the longest waits and what
 * was never bought. All times are the save's played time, not the clock of the playtest.
 */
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

// In seconds of played time. Waits that begin later are not measured.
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

    std::set<std::string> milestones{fmt::format("prestige {}", game.Progress.PrestigeLevel)};
    // Lists every level up to the present one, so a jump of two levels between looks still logs
    // both.
    for (int level = 1; level <= game.Progress.LevelNumber(); ++level)
        milestones.insert(fmt::format("level {}", level));
    if (isBought(UpgradeType::MobsCount)) milestones.insert("first upgrade");
    if (std::ranges::any_of(UpgradesOf(game, HudElementType::UpgradesAbilities), isBought)) {
        milestones.insert("first ability");
    }
    // With 120 mobs this adds "50 mobs" and "100 mobs".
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
    // The first look only sets the baseline: what a loaded save has already reached is not logged
    // as news.
    if (!reached) {
        reached = Milestones(game);
        for (const HudElementType panel : {HudElementType::UpgradesMobs, HudElementType::UpgradesAbilities}) {
            neverBought.insert(UpgradesOf(game, panel).begin(), UpgradesOf(game, panel).end());
        }
        // Hard upgrades are added by type, whether or not a panel lists them; the set drops
        // duplicates.
        for (const UpgradeType type : EnumValues<UpgradeType>()) {
            if (UpgradesData::IsHardUpgrade(type)) neverBought.insert(type);
        }
    }
    for (const std::string& milestone : Milestones(game)) {
        // `reached` never shrinks, so a milestone lost to a prestige and won back is not logged
        // twice.
        if (!reached->insert(milestone).second) continue;
        Log::Info("autoplay {} {}, earning {}", Clock(now), milestone,
                  ToIdleGameFormat(game.Progress.LongTermAverageProfitPerSecond));
    }
    // Upgrades the save already owned go at the first look. One that has gone stays off the list
    // even if its level later drops to zero.
    std::erase_if(neverBought, [&](UpgradeType type) { return game.LevelOf(type) > 0; });

    // This wait is over as long as something can be bought or claimed, whether or not the player
    // does it.
    withoutChance.Observe(now, CanAffordAnything(game) || game.QuestToClaim() != QuestId::None);
    // One number stands for all deeds: 12 upgrades, level index 2 and 3 quests make 17, and the
    // next purchase makes 18. Any change ends the wait, a drop as well as a rise.
    const int deedsNow = game.Progress.CurrentUpgradesSum + game.Progress.LevelIndex +
                         static_cast<int>(game.Story().ClaimedQuestsIds.size());
    withoutDeed.Observe(now, std::exchange(deeds, deedsNow) != deedsNow);
}

void Journal::Close() const {
    withoutChance.Report("with nothing to buy or claim");
    withoutDeed.Report("between purchases or claims");
    std::string names;
    for (const UpgradeType type : neverBought) names += " " + NameOf(type);
    if (!names.empty()) Log::Info("autoplay: not bought by {}:{}", Clock(now), names);
}

void Journal::Drought::Observe(float now, bool isOver) {
    if (!Since) Since = now;
    // Only the start counts: a wait from 3500 to 3900 is measured in full as 400 seconds, but one
    // that starts at 3600 is ignored.
    if (*Since >= FirstHour) return;
    // Measured before the restart below, so the stretch up to the look that ends the wait is
    // included.
    if (now - *Since > Longest) {
        Longest = now - *Since;
        LongestEnd = now;
    }
    if (isOver) Since = now;
}

void Journal::Drought::Report(std::string_view without) const {
    // Zero means that no time passed between looks that counted, so there is nothing to tell.
    if (Longest == 0) return;
    Log::Info("autoplay: the longest wait of the first hour {} was {:.0f} s, until {}", without, Longest,
              Clock(LongestEnd));
}

}  // namespace playtest
