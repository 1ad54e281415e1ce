#pragma once

#include <optional>
#include <string>

#include "engine/ui/fwd.h"
#include "game/ui/upgrades/upgrade_buttons.h"

namespace game {

class LocalizedUiText;
class UIProgressBar;
class WarningPointer;

/// One upgrade in a panel: what the next purchase would change, what it costs, and how far the next reward is. Its
/// object takes the name of its upgrade.
class BaseUpgradeCell : public Component {
public:
    /// Its button asks for a purchase, which is the panel's to make.
    Signal<BaseUpgradeCell&, game::UpgradeType> OnUpgradeBuy;
    /// Its button is no longer held.
    Signal<> OnRelease;

    void Init(const game::StaticData& staticData, game::RuntimeData& runtimeData, game::UpgradeType type);
    virtual void Shutdown() { listeners.Clear(); }
    virtual void UpdateView(UpgradesMultiplier multiplier);
    /// Unless it is immediate, it also pays the reward of the level that has been reached.
    void ProgressUpdate(bool isImmediately);

    UpgradeButton& Button() const { return *buyButton; }
    engine::RectTransform& RectTransform() const { return RectOf(*this); }
    game::UpgradeType UpgradeType() const { return UpgradeData->UpgradeType(); }
    int CurrentLevel() const;
    /// Its button was being held at its last refresh.
    bool IsLocked() const { return isLocked; }

    FIELDS(headerLabel, iconLabel, infoLabel, buyButton, priceLabel, warningPointer, uiProgressBar, progressLabel,
           gemIcon)

protected:
    virtual bool IsFullPriceLabel() const = 0;
    virtual void OnBuyPress() { OnUpgradeBuy(*this, UpgradeType()); }

    const game::UpgradeData* UpgradeData = nullptr;
    Connections listeners;

private:
    /// What the texts follow from. A cell is refreshed at every payment, and these seldom change.
    struct TextInputs {
        int Level = 0;
        UpgradePurchase Purchase;
        LargeNumber ProfitPerMob;
        std::string Language;

        bool operator==(const TextInputs&) const = default;
    };

    std::string PriceText(const UpgradePrice& price) const;
    std::string InfoText(const TextInputs& inputs) const;
    LargeNumber ProfitPerMob() const;
    void PayReward(const LargeNumber& reward) const;

    Ref<LocalizedUiText> headerLabel;
    Ref<Label> iconLabel;
    Ref<Label> infoLabel;
    Ref<UpgradeButton> buyButton;
    Ref<Label> priceLabel;
    Ref<WarningPointer> warningPointer;
    /// Optional, and with it the next two.
    Ref<UIProgressBar> uiProgressBar;
    Ref<Label> progressLabel;
    Ref<Image> gemIcon;

    const game::StaticData* StaticData = nullptr;
    game::RuntimeData* RuntimeData = nullptr;
    Ref<game::UpgradesShopService> UpgradesShopService;
    std::optional<TextInputs> shown;
    bool isLocked = false;
};

}  // namespace game
