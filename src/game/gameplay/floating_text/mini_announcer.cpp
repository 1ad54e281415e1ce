/*
 * Shows floating texts in the world, one for each request, in two kinds: a given string, or an
 * amount that can count upwards. The shared Run calls the kind's own Show, which produces the
 * object and builds its sequence, then retires the texts whose sequence is complete. Both kinds
 * start from the same template object, and the cash kind swaps the component on it before building
 * its sequence.
 */
#include "game/gameplay/floating_text/mini_announcer.h"

#include "engine/base/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"
#include "game/data/config/ui_data.h"
#include "game/data/static_data.h"

namespace game {
namespace {

constexpr float ShortestCustomTime = 0.01f;
/// The scale and the alpha from which an amount pops up.
constexpr float CashStartFraction = 0.5f;

template <class Text>
class FloatingTextProvider final : public EcsComponentProvider<Text> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // The base class depends on Text, so its members are found only through this->.
        this->Component.Transform = this->GetTransform();
        // Inactive children are searched too, so a label that is switched off at this moment is
        // still found.
        this->Component.TextLabel = this->Object().template GetComponentInChildren<Label>(Include::Inactive);
        EcsComponentProvider<Text>::AddComponentToEntity(object);
    }
};

// The counting tween hands in fractions. They are rounded to whole units, halves away from zero,
// so 12.5 shows as +13.
void ShowAmount(Label& label, double amount) {
    label.SetText(fmt::format("+{}", SaturateTo<int>(std::round(amount))));
}

}  // namespace

using MiniAnnouncerProvider = FloatingTextProvider<MiniAnnouncer>;
using CashMiniAnnouncerProvider = FloatingTextProvider<CashMiniAnnouncer>;
REGISTER_COMPONENT(MiniAnnouncerProvider);
REGISTER_COMPONENT(CashMiniAnnouncerProvider);

template <class Text, class Request>
void FloatingTextSystem<Text, Request>::Run() {
    for (auto [entity, request] : requests) Show(request);
    for (auto [entity, text] : texts) {
        // Show turns auto-kill off so that a finished sequence can still be asked whether it is
        // complete. That is why it has to be killed by hand here.
        if (!text.Sequence.IsComplete()) continue;
        text.Sequence.Kill();
        entity.template Ensure<DestroyRequest>();
    }
}

template <class Text, class Request>
void FloatingTextSystem<Text, Request>::Destroy() {
    // Texts still on show at shutdown get no further Run to end their sequences.
    for (auto [entity, text] : texts) text.Sequence.Kill();
}

template <class Text, class Request>
ecs::Entity FloatingTextSystem<Text, Request>::Produce(Vector3 position, float scatter, Quaternion rotation) const {
    // The scatter is flat: with a scatter of 2 the text lands up to 2 away in x and z, and its
    // height stays as given.
    const Vector2 aside = Random::InsideUnitCircle() * scatter;
    position += Vector3(aside.x, 0, aside.y);
    return factory->Produce(TemplateId::MiniAnnouncer, position, rotation, Vector3(0)).Entity;
}

// The template's methods are defined in this source file, so both instantiations must be made here
// for other code to link. A further kind of text needs its own line.
template class FloatingTextSystem<MiniAnnouncer, CreateMiniAnnouncerRequest>;
template class FloatingTextSystem<CashMiniAnnouncer, CashMiniAnnouncerCreateRequest>;

void MiniAnnouncerSystem::Show(const CreateMiniAnnouncerRequest& request) {
    const MiniAnnouncerData& config = staticData->Ui().MiniAnnouncer;
    const ecs::Entity entity =
        Produce(request.TargetPosition + config.Offset, request.RandomCircleRadius, config.Rotation);
    MiniAnnouncer& text = entity.Get<MiniAnnouncer>();
    Transform& transform = *text.Transform;
    text.TextLabel->SetText(request.Value);
    // An earlier showing of a pooled object ended with its label faded to 0.
    text.TextLabel->SetAlpha(1);

    const float hold = request.CustomTime > ShortestCustomTime ? request.CustomTime : config.DelayBeforeHide;
    // All the tweens are laid out to end together. With 0.2 to show, 1 to hold and 0.3 to hide,
    // life is 1.5. A FadeOffFactor of 0.6 then starts the fade at 0.9 for the remaining 0.6, and
    // the shrinking starts at 1.2.
    const float life = config.ShowDuration + hold + config.HideDuration;
    const float fadeStart = config.FadeOffFactor * life;
    text.Sequence =
        NewSequence(entity)
            .Insert(0, TweenScale(transform, 1, config.ShowDuration))
            .Insert(0, TweenPosition(transform, transform.Position() + config.FlyOffset, life).SetEase(Ease::Linear))
            .Insert(fadeStart, TweenFade(*text.TextLabel, 0, life - fadeStart))
            .Insert(config.ShowDuration + hold, TweenScale(transform, 0, config.HideDuration))
            .SetAutoKill(false);
}

void CashMiniAnnouncerSystem::Show(const CashMiniAnnouncerCreateRequest& request) {
    const CashMiniAnnouncerData& config = staticData->Ui().CashMiniAnnouncer;
    const ecs::Entity entity =
        Produce(request.TargetPosition + config.Offset, config.RandomCircleMultiply, config.Rotation);
    // Both kinds share a template. Left as a plain text without a sequence, this one would be recycled at once.
    CashMiniAnnouncer& text = entity.Set(CashMiniAnnouncer{entity.Get<MiniAnnouncer>()});
    // The new component already holds the transform and the label taken from this one, so nothing
    // is lost with it.
    entity.Remove<MiniAnnouncer>();

    Label& label = *text.TextLabel;
    label.SetAlpha(CashStartFraction);
    text.Transform->SetLocalScale(Vector3(CashStartFraction));
    ShowAmount(label, request.StartValue);

    text.Sequence = NewSequence(entity)
                        .Append(TweenScale(*text.Transform, 1, config.ShowDuration))
                        .Join(TweenFade(label, 1, config.ShowDuration))
                        .SetAutoKill(false);
    // A StartValue of 100 with tips of 20 counts from +100 to +120. Without tips the step is left
    // out, and the wait before hiding follows the pop-up directly.
    if (request.TipsValue != 0) {
        const double start = request.StartValue;
        // The lambda refers to the label object itself, not to a local of this method, so the
        // label has to outlive the sequence.
        text.Sequence.Append(TweenValue(label, start, start + request.TipsValue, config.CurrencyDuration,
                                        [&label](double amount) { ShowAmount(label, amount); }));
    }
    text.Sequence.AppendInterval(config.DelayBeforeHide).Append(TweenScale(*text.Transform, 0, config.HideDuration));
}

}  // namespace game
