/*
 * Shows a payment as a flock of icons flying to a HUD counter. FlyCurrency splits the amount and
 * schedules the launches, Launch creates an icon, the Fly routine moves it frame by frame, and
 * Arrive removes it and advances the counter. The icons of one call share a Flock, whose IconsLeft
 * tells which of them lands last and so completes the call.
 */
#include "game/screens/effects/ui_collect_currency_service.h"

#include "engine/base/time.h"
#include "engine/scene/component_type.h"
#include "game/data/config/ui_data.h"
#include "game/data/static_data.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

constexpr float StartOffset = 0.1f;
constexpr float ArrivalDistance = 0.05f;
/// The part of its drawn duration after which an icon counts as arrived, wherever it is.
constexpr float LongestFlight = 0.65f;

}  // namespace

REGISTER_COMPONENT(UiCollectCurrencyService);

void UiCollectCurrencyService::Init(const StaticData& config, const HudService& hudService) {
    // Kept as a pointer and read on each flight, so the configuration must outlive this service.
    staticData = &config;
    // Types missing from this map make the `at` lookups below throw.
    CurrenciesHudElements = {
        {CurrencyType::Soft, hudService.GetHudElement<ICurrencyHudElement>(HudElementType::Currency)},
        {CurrencyType::Hard, hudService.GetHudElement<ICurrencyHudElement>(HudElementType::HardCurrency)},
        {CurrencyType::Tickets, hudService.GetHudElement<ICurrencyHudElement>(HudElementType::Tickets)},
    };
}

void UiCollectCurrencyService::EnableFakeCounter(const void* sender, CurrencyType type) const {
    CurrenciesHudElements.at(type)->EnableFakeCounter(sender);
}

void UiCollectCurrencyService::DisableFakeCounter(const void* sender, CurrencyType type) const {
    CurrenciesHudElements.at(type)->DisableFakeCounter(sender);
}

void UiCollectCurrencyService::FlyCurrency(CurrencyType type, LargeNumber resultValue, int count, Vector3 position,
                                           std::function<void()> onComplete) {
    const CollectCurrencyData& settings = staticData->Ui().CollectCurrencyData;
    const int iconsCount = std::min(count, settings.MaxCount);
    // Also keeps the division below from a zero count. The callback still comes, so a caller that
    // faked the counter can release it.
    if (iconsCount <= 0) {
        if (onComplete) onComplete();
        return;
    }

    const LargeNumber share = resultValue / iconsCount;
    // Soft currency keeps its large-number share, while the others are held to the range of an
    // int. For example, 1000 over 8 icons gives 125 each.
    const auto step = type == CurrencyType::Soft ? CurrencyAmount(share) : SaturateTo<int>(share.ToDouble());
    const auto flock = std::make_shared<Flock>(Flock{type, position, step, iconsCount, std::move(onComplete)});
    const auto launch = [this, flock] { Launch(flock); };
    float delay = 0;
    for (int i = 0; i < iconsCount; ++i) {
        DelayedCall(this, delay, launch, TweenClock::Unscaled);
        // Delays add up: draws of 0.1 and 0.2 launch three icons at 0, 0.1 and 0.3.
        delay += settings.CreateNewGemDelay.Random();
    }
}

void UiCollectCurrencyService::Launch(const std::shared_ptr<Flock>& flock) {
    const Transform& counter = CurrenciesHudElements.at(flock->Type)->CurrencyTransform();
    const Template& iconTemplate = staticData->Ui().CollectCurrencyData[flock->Type];
    Transform& icon = iconTemplate.Instantiate(*counter.Object().Parent()).GetTransform();

    const Vector3 direction = Normalized(Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0});
    icon.SetLocalScale(Vector3{1});
    icon.SetPosition(flock->Start + direction * StartOffset);
    // The counter's position is taken once at launch, so an icon does not follow a counter that
    // moves later.
    StartRoutine(Fly(flock, icon, direction, counter.Position()));
}

// The flock is taken by value, so the suspended routine keeps it alive after the launching call is
// gone.
Routine UiCollectCurrencyService::Fly(std::shared_ptr<Flock> flock, Ref<Transform> icon, Vector3 direction,
                                      Vector3 target) {
    const CollectCurrencyData& settings = staticData->Ui().CollectCurrencyData;
    co_await WaitForSeconds(settings.CollectDelay.Random());

    const float duration = settings.CollectDuration.Random();
    float speed = settings.Velocity.Random();
    const float damping = settings.VelocityDamping.Random();
    float time = Time::Delta();
    // With a drawn duration of 2 seconds the flight ends by 1.3, and the curve is read no further
    // than 0.65.
    while (time < duration * LongestFlight) {
        speed = Lerp(speed, 0.0f, Time::Delta() * damping);
        const Vector3 thrown = icon->Position() + direction * speed * Time::Delta();
        // The burst moves the icon first, then the curve pulls that new position towards the
        // target. A curve value of 1 lands it exactly there.
        icon->SetPosition(Lerp(thrown, target, settings.CollectVelocityCurve.Evaluate(time / duration)));
        if (glm::distance(icon->Position(), target) < ArrivalDistance) break;

        co_await NextFrame();
        time += Time::Delta();
    }
    Arrive(*flock, icon->Object());
}

void UiCollectCurrencyService::Arrive(Flock& flock, GameObject& icon) const {
    icon.SetActive(false);
    icon.Destroy();
    // The last icon takes no step: whoever faked the counter now lets it show the real balance.
    if (--flock.IconsLeft > 0) {
        // Eight icons make seven steps, and the eighth calls OnComplete.
        CurrenciesHudElements.at(flock.Type)->ManualUpdate(flock.Share);
    } else if (flock.OnComplete) {
        flock.OnComplete();
    }
}

}  // namespace game
