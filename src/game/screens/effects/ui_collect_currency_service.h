#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/data/ids/currency_type.h"
#include "game/ui/currency/currency_hud_element.h"

namespace game {

/// Makes currency fly into its counter: icons burst from a point, slow down and home in. To have the balance count up
/// as they arrive, enable the fake counter before paying, and disable it when the flight is complete.
class UiCollectCurrencyService final : public Behaviour {
public:
    void Init(const StaticData& config, const HudService& hudService);

    void EnableFakeCounter(const void* sender, CurrencyType type) const;
    void DisableFakeCounter(const void* sender, CurrencyType type) const;

    /// Only shows the amount, and pays nothing. `position` is in the world of the screen canvas. A flight outlasts a
    /// level change, so `onComplete` may come in the next level.
    void FlyCurrency(CurrencyType type, LargeNumber resultValue, int count, Vector3 position,
                     std::function<void()> onComplete = {});

private:
    /// What the icons of one call share.
    struct Flock {
        CurrencyType Type;
        Vector3 Start;
        CurrencyAmount Share;
        int IconsLeft;
        std::function<void()> OnComplete;
    };

    void Launch(const std::shared_ptr<Flock>& flock);
    Routine Fly(std::shared_ptr<Flock> flock, Ref<Transform> icon, Vector3 direction, Vector3 target);
    void Arrive(Flock& flock, GameObject& icon) const;

    const StaticData* staticData = nullptr;
    std::map<CurrencyType, ICurrencyHudElement*> CurrenciesHudElements;
};

}  // namespace game
