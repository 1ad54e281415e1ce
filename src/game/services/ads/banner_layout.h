#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// Makes room on a HUD panel for the banner along the bottom of the screen. This kind grows taller.
class BannerLayout : public Component {
public:
    void AddOffset() { Shift(bannerOffset); }
    void RemoveOffset() { Shift(-bannerOffset); }
    void InitSize(bool isAdsRemove);
    void UpdateSize(bool isAdsRemove);

    FIELDS(bannerOffset)

protected:
    engine::RectTransform& RectTransform() const;

private:
    virtual void Shift(float offset);

    /// In canvas units.
    float bannerOffset = 0;
};

/// Raises its bottom edge.
class BankBannerLayout final : public BannerLayout {
    void Shift(float offset) override;
};

/// Moves up as a whole.
class UpgradesBannerLayout final : public BannerLayout {
    void Shift(float offset) override;
};

}  // namespace game
