/*
 * Creates a notice from a template at a world position and plays its one animation, after which
 * the notice destroys its own object.
 */
#include "game/ui/announcers/announcers_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

constexpr float Rise = 100;
constexpr float RiseTime = 0.5f;
constexpr float FadeTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(AnnouncerHudItem);
REGISTER_COMPONENT(AnnouncersHudElement);

void AnnouncerHudItem::Show() {
    RectTransform& rect = RectOf(*this);
    auto& group = RequireComponent<CanvasGroup>();
    // The notice rises 100 units in 0.5 seconds. It fades in over the first 0.1 and, from 0.5 -
    // 0.1 = 0.4, fades out again, so both motions end together.
    showSequence = NewSequence(*this)
                       .Append(TweenAnchoredY(rect, rect.AnchoredPosition().y + Rise, RiseTime).SetEase(Ease::Linear))
                       .Join(TweenFade(group, 1, FadeTime))
                       .Insert(RiseTime - FadeTime, TweenFade(group, 0, FadeTime))
                       .OnComplete([this] { Object().Destroy(); });
}

AnnouncersHudElement& AnnouncersHudElement::Of(const game::HudService& hud) {
    return hud.GetHudElement<HudElement>(HudElementType::Announcers)->RequireComponent<AnnouncersHudElement>();
}

void AnnouncersHudElement::ShowAnnouncer(Vector3 worldPosition) {
    // The position is set on creation, before Show, because Show takes the start of the rise from
    // it.
    announcerHudItemTemplate.Instantiate(Object(), worldPosition).RequireComponent<AnnouncerHudItem>().Show();
}

}  // namespace game
