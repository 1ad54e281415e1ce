#pragma once

#include <optional>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/ref.h"
#include "game/game.h"

namespace game {

class RemoteConfigsService;
struct AbilitiesData;
struct AudioData;
struct BankData;
struct CurrenciesData;
struct EasingCurvesData;
struct EconomicsData;
struct EquipmentData;
struct GameFlowData;
struct InputData;
struct LevelsEconomicsData;
struct LevelsMapData;
struct MobsData;
struct PhysicsMaterialsData;
struct RewardsData;
struct ShopData;
struct TapticData;
struct TemplatesLookup;
struct TutorialsData;
struct UiData;
struct UpgradesData;
struct VisualData;

/// The root of all tuning, which never changes once it is loaded. Each record has its header in config/.
class StaticData {
public:
    /// From here on the remote upgrade scheme is followed.
    void Init() const;

    const EasingCurvesData& EasingCurves() const { return *easingCurvesData; }
    const GameFlowData& GameFlow() const { return *gameFlowData; }
    const game::TemplatesLookup& TemplatesLookup() const { return *templatesLookup; }
    const InputData& Input() const { return *inputData; }
    const VisualData& Visual() const { return *visualData; }
    const AudioData& Audio() const { return *audioData; }
    const TapticData& Taptic() const { return *tapticData; }
    const PhysicsMaterialsData& PhysicsMaterials() const { return *physicsMaterials; }
    const UiData& Ui() const { return *uiData; }
    const TutorialsData& Tutorials() const { return *tutorialsData; }
    const EconomicsData& Economics() const { return *economicsData; }
    const game::BankData& BankData() const { return *bankData; }
    const ShopData& Shop() const { return *shopData; }
    const CurrenciesData& Currencies() const { return *currenciesData; }
    const MobsData& Mobs() const { return *mobsData; }
    const AbilitiesData& Abilities() const { return *abilitiesData; }
    const EquipmentData& Equipment() const { return *equipmentData; }
    const RewardsData& Rewards() const { return *rewardsData; }
    const LevelsMapData& LevelsMap() const { return *levelsMapData; }

    /// These two come in variants, and the remote upgrade scheme picks one. It may change in the middle of a run, so
    /// ask at each use and keep no reference.
    const UpgradesData& Upgrades() const { return *upgradesDataOptions[LiveScheme()]; }
    const LevelsEconomicsData& LevelsEconomics() const { return *levelsEconomicsDataOptions[LiveScheme()]; }

    /// The story engine's sandbox mode.
    bool IsSandbox = false;

    friend void Load(const Content& from, StaticData& data);

private:
    size_t LiveScheme() const;

    Asset<EasingCurvesData> easingCurvesData;
    Asset<GameFlowData> gameFlowData;
    Asset<game::TemplatesLookup> templatesLookup;
    Asset<InputData> inputData;
    Asset<VisualData> visualData;
    Asset<AudioData> audioData;
    Asset<TapticData> tapticData;
    Asset<PhysicsMaterialsData> physicsMaterials;
    Asset<UiData> uiData;
    Asset<TutorialsData> tutorialsData;
    Asset<EconomicsData> economicsData;
    Asset<game::BankData> bankData;
    Asset<ShopData> shopData;
    Asset<CurrenciesData> currenciesData;
    Asset<MobsData> mobsData;
    Asset<AbilitiesData> abilitiesData;
    Asset<EquipmentData> equipmentData;
    Asset<RewardsData> rewardsData;
    Asset<LevelsMapData> levelsMapData;
    std::vector<Asset<UpgradesData>> upgradesDataOptions;
    std::vector<Asset<LevelsEconomicsData>> levelsEconomicsDataOptions;

    mutable Ref<RemoteConfigsService> remoteConfigsService;
    mutable std::optional<int> refusedScheme;
};

}  // namespace game
