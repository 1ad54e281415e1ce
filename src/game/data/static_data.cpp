/*
 * Loads the configuration tree and picks which upgrade scheme is in force. Load refuses a tree
 * with a missing record or an incomplete variant list, and LiveScheme relies on that when it falls
 * back to TunedScheme. Init links the remote configuration, whose scheme number is read afresh on
 * each call, so the answer can change during a run.
 */
#include "game/data/static_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/audio_data.h"
#include "game/data/config/bank_data.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/easing_curves_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/equipment_data.h"
#include "game/data/config/game_flow_data.h"
#include "game/data/config/input_data.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/config/mobs_data.h"
#include "game/data/config/physics_materials_data.h"
#include "game/data/config/rewards_data.h"
#include "game/data/config/shop_data.h"
#include "game/data/config/taptic_data.h"
#include "game/data/config/templates_lookup.h"
#include "game/data/config/tutorials_data.h"
#include "game/data/config/ui_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/config/visual_data.h"
#include "game/data/service.h"
#include "game/services/remote_config/remote_configs_service.h"

namespace game {
namespace {

/// The scheme that the game is tuned for, which every tree has.
constexpr int TunedScheme = 1;

}  // namespace

void StaticData::Init() const {
    // The service must be registered by now, because Get throws on an empty slot.
    remoteConfigsService = Service<RemoteConfigsService>::Get();
}

size_t StaticData::LiveScheme() const {
    const RemoteConfigsService* remote = remoteConfigsService.Get();
    // Without a live service there is no number to follow, so the tuned scheme applies.
    if (!remote) return TunedScheme;
    // Takes a signed number and compares it with a signed size, so -1 is refused and not turned
    // into a huge index. With two variants, 0 and 1 exist and 2 does not.
    const auto exists = [&](int scheme) { return scheme >= 0 && scheme < std::ssize(upgradesDataOptions); };
    const int wanted = remote->UpgradeScheme;
    if (exists(wanted)) return wanted;

    // The remote default is checked as well. With three variants and 5 wanted, a default of 2
    // gives 2, but a default of 9 gives TunedScheme.
    const int fallback = exists(remote->DefaultUpgradeScheme()) ? remote->DefaultUpgradeScheme() : TunedScheme;
    // Remembers the last refused number, so repeated calls with the same one log a single warning.
    // A different bad number logs again.
    if (std::exchange(refusedScheme, wanted) != wanted) {
        Log::Warning("There is no upgrade scheme {}; using {}", wanted, fallback);
    }
    return fallback;
}

void Load(const Content& from, StaticData& data) {
    FieldReader read(from);
    const auto readRecord = [&](std::string_view key, auto& record) {
        read(key, record);
        from.Field(key).Require(record != nullptr, fmt::format("a record for {}", key));
    };
    const auto readVariants = [&](std::string_view key, auto& variants) {
        read(key, variants);
        // The size must exceed TunedScheme for that index to exist, and a null entry fails too, so
        // every index below the size has a record.
        const bool isComplete = variants.size() > TunedScheme && std::ranges::count(variants, nullptr) == 0;
        from.Field(key).Require(isComplete, fmt::format("at least two variants in {}", key));
    };

    readRecord("easingCurvesData", data.easingCurvesData);
    readRecord("gameFlowData", data.gameFlowData);
    readRecord("templatesLookup", data.templatesLookup);
    readRecord("inputData", data.inputData);
    readRecord("visualData", data.visualData);
    readRecord("audioData", data.audioData);
    readRecord("tapticData", data.tapticData);
    readRecord("physicsMaterials", data.physicsMaterials);
    readRecord("uiData", data.uiData);
    readRecord("tutorialsData", data.tutorialsData);
    readRecord("economicsData", data.economicsData);
    readRecord("bankData", data.bankData);
    readRecord("shopData", data.shopData);
    readRecord("currenciesData", data.currenciesData);
    readRecord("mobsData", data.mobsData);
    readRecord("abilitiesData", data.abilitiesData);
    readRecord("equipmentData", data.equipmentData);
    readRecord("rewardsData", data.rewardsData);
    readRecord("levelsMapData", data.levelsMapData);
    readVariants("upgradesDataOptions", data.upgradesDataOptions);
    readVariants("levelsEconomicsDataOptions", data.levelsEconomicsDataOptions);
    read("IsSandbox", data.IsSandbox);
    // Stays after the last read, so that every expected key has been asked for before the
    // leftovers are refused.
    read.RefuseUnknownKeys();

    // Equal lengths mean that a scheme number found valid for the upgrades is also in range for
    // the level economics.
    from.Field("levelsEconomicsDataOptions")
        .Require(data.levelsEconomicsDataOptions.size() == data.upgradesDataOptions.size(),
                 "as many variants as there are of the upgrades");
}

}  // namespace game
