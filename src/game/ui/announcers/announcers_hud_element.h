#pragma once

#include "engine/scene/template.h"
#include "game/ui/framework/hud_element.h"

namespace game {

/// A short notice that rises, fades and destroys itself.
class AnnouncerHudItem final : public Component {
public:
    void Show();

private:
    Sequence showSequence;
};

/// The layer of notices that a payment has failed.
class AnnouncersHudElement final : public HudElement {
public:
    static AnnouncersHudElement& Of(const game::HudService& hud);

    void ShowAnnouncer(Vector3 worldPosition);

    FIELDS(announcerHudItemTemplate)

private:
    Template announcerHudItemTemplate;
};

}  // namespace game
