#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// NotAds is a video that is ready, and WatchAds none to be had. Only a screen sets Free.
NAMED_ENUM(AdsButtonState, None = 0, NotAds = 1, WatchAds = 2, FreeTickets = 3, Free = 4);

/// Shows on a button what a reward would be paid with, and disables it when there is neither a ticket nor a video.
/// Asking for the reward is left to the button's screen.
class AdsButton final : public Component {
public:
    using StateType = AdsButtonState;

    /// An object that is active in one state only.
    struct ContentData {
        AdsButtonState StateType = AdsButtonState::None;
        Ref<GameObject> Context;

        FIELDS(StateType, Context)
    };

    const Ref<Button>& GetButton() const { return button; }
    StateType State() const { return stateType; }
    void ChangeState(StateType state);

    FIELDS(button, contents)

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void OnClick();

    Ref<Button> button;
    std::vector<ContentData> contents;
    StateType stateType = StateType::None;
    Connections listeners;
};

}  // namespace game
