/*
 * Applies the banner offset to HUD panels. BannerLayout's public methods choose the sign and call
 * the virtual Shift, where the kinds differ. Shifts are relative to the current layout and none is
 * recorded, so each removal must match an earlier addition.
 */
#include "game/services/ads/banner_layout.h"

#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace game {

REGISTER_COMPONENT(BannerLayout);
REGISTER_COMPONENT(BankBannerLayout);
REGISTER_COMPONENT(UpgradesBannerLayout);

void BannerLayout::InitSize(bool isAdsRemove) {
    // The panel is laid out without the offset, so there is nothing to undo here.
    if (!isAdsRemove) AddOffset();
}

void BannerLayout::UpdateSize(bool isAdsRemove) {
    isAdsRemove ? RemoveOffset() : AddOffset();
}

RectTransform& BannerLayout::RectTransform() const {
    return RectOf(*this);
}

void BannerLayout::Shift(float offset) {
    RectTransform().SetHeight(RectTransform().Height() + offset);
}

void BankBannerLayout::Shift(float offset) {
    RectTransform().SetOffsets(RectTransform().OffsetMin() + Vector2(0, offset), RectTransform().OffsetMax());
}

void UpgradesBannerLayout::Shift(float offset) {
    RectTransform().SetAnchoredPosition(RectTransform().AnchoredPosition() + Vector2(0, offset));
}

}  // namespace game
