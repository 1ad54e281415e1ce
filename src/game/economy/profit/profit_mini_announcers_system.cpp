/*
 * Turns each credit request into a request for floating text, and settles its place, wording, hold
 * time and scatter one by one. Colour, time and scatter share an order of precedence: a critical
 * kill outranks an ability, and an ability outranks the plain case. Here any ability type but None
 * counts, BigMob included, though IsKillByAbility leaves that one out of the pricing.
 */
#include "game/economy/profit/profit_mini_announcers_system.h"

#include "game/data/config/currencies_data.h"
#include "game/data/config/ui_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/floating_text/announcer_requests.h"
#include "game/ui/common/large_number_formatting.h"

namespace game {
namespace {

// A fixed place, not an offset. Causes without a case in GetPosition ignore the credit's own
// position and show their text here.
constexpr Vector3 AboveHole{0, 1, -1};

}  // namespace

void ProfitMiniAnnouncersSystem::Run() {
    for (auto [entity, credit] : credits) {
        world->Post(CreateMiniAnnouncerRequest{.TargetPosition = GetPosition(credit),
                                               .Value = GetText(credit),
                                               .CustomTime = GetHoldTime(credit),
                                               .RandomCircleRadius = GetScatter(credit)});
    }
}

Vector3 ProfitMiniAnnouncersSystem::GetPosition(const Credit& credit) {
    switch (credit.DeathCause) {
        case DeathCause::HitByTentacle: return credit.TargetPosition + Vector3(0, 1.5f, 0);
        case DeathCause::HitByMeteor: return credit.TargetPosition + Vector3(0, 1.25f, 0);
        case DeathCause::SuckedByTornado:
        case DeathCause::SuckedByHole: return credit.TargetPosition + Vector3(0, 1.25f, -1);
        default: return AboveHole;
    }
}

std::string ProfitMiniAnnouncersSystem::GetText(const Credit& credit) const {
    return fmt::format("<sprite={0}> <#{1}>+{2}</color>", staticData->Currencies()[credit.CurrencyType].SpriteIndex,
                       GetColor(credit).ToHexRgb(), ToIdleGameFormat(credit.Profit));
}

Color ProfitMiniAnnouncersSystem::GetColor(const Credit& credit) const {
    const ProfitAnnouncersData& config = staticData->Ui().ProfitAnnouncers;
    // Tested first, so a critical kill by an ability shows the critical colour and not the
    // ability's.
    if (credit.IsCritical) return config.CriticalColor;
    if (credit.RelatedAbilityType != AbilityType::None) return config.AbilitiesColors[credit.RelatedAbilityType];
    return config.DefaultColor;
}

float ProfitMiniAnnouncersSystem::GetHoldTime(const Credit& credit) const {
    const ProfitAnnouncersData& config = staticData->Ui().ProfitAnnouncers;
    if (credit.IsCritical) return config.CriticalShowTimeFactor;
    if (credit.RelatedAbilityType != AbilityType::None) return config.AbilityShowTimeFactor;
    // Reached only by credits that are neither critical nor tied to an ability, as the requests
    // for dropped gems are.
    if (credit.CurrencyType == CurrencyType::Hard) return config.HardCurrencyShowTimeFactor;
    return staticData->Ui().MiniAnnouncer.DelayBeforeHide;
}

float ProfitMiniAnnouncersSystem::GetScatter(const Credit& credit) const {
    const bool standsOut = credit.IsCritical || credit.RelatedAbilityType != AbilityType::None;
    // Zero radius keeps a highlighted text exactly at its position, while ordinary ones are spread
    // around theirs.
    return standsOut ? 0 : staticData->Ui().ProfitAnnouncers.DefaultRandomCircleFactor;
}

}  // namespace game
