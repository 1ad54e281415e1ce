#include <string>
#include <vector>

#include "engine/assets/localization.h"
#include "engine/base/enum.h"
#include "engine/base/number_text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/label.h"
#include "game/data/config/economics_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"

namespace game {

/// The figures of the offers that a text can quote.
NAMED_ENUM(OfferTerm, AutoTapGemsPrice, AutoTapSeconds, X2ProfitGemsPrice, X2ProfitStepMinutes, X2ProfitMaxMinutes,
           OfflineAdMultiplier, OfflineGemMultiplier);

namespace {

double ValueOf(OfferTerm term, const EconomicsData& economics) {
    switch (term) {
        case OfferTerm::AutoTapGemsPrice: return economics.AutoTap.GemsPrice;
        case OfferTerm::AutoTapSeconds: return economics.AutoTap.ActiveTime;
        case OfferTerm::X2ProfitGemsPrice: return economics.X2Profit.GemsPrice;
        case OfferTerm::X2ProfitStepMinutes: return economics.X2Profit.StepTimeInSeconds() / 60;
        case OfferTerm::X2ProfitMaxMinutes: return economics.X2Profit.MaxTimeInSeconds() / 60;
        case OfferTerm::OfflineAdMultiplier: return economics.OfflineReward.RewardAdMultiplier;
        case OfferTerm::OfflineGemMultiplier: return economics.OfflineReward.RewardGemMultiplier;
    }
    return 0;
}

/// Gives the label on its object a localized text whose placeholders are filled from the configuration, so that what
/// an offer says is what it does.
class OfferTermsText final : public Component {
public:
    FIELDS(key, terms)

private:
    void OnEnable() override {
        // A screen that is authored active wakes with the boot scene, before there are any services.
        if (!Service<GameDataProvider>::Has()) return;

        const EconomicsData& economics = Service<GameDataProvider>::Get().StaticData().Economics();
        std::vector<std::string> values;
        for (const OfferTerm term : terms) values.push_back(FormatTrimmed(ValueOf(term, economics)));
        RequireComponent<Label>().SetText(FillPlaceholders(Localization::Localize(key), values));
    }

    std::string key;
    std::vector<OfferTerm> terms;
};
REGISTER_COMPONENT(OfferTermsText);

}  // namespace
}  // namespace game
