/*
 * Turns reports that arrive at any time into the touches and keys of one frame. Reports queue up
 * until BeginFrame ages the known touches and applies the queue in order.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::GetKeyDown(KeyCode key) {
    return std::ranges::count(Instance().keys, key) > 0;
}

void Input::CancelTouches() {
    // A press still in the queue is dropped, and so is never seen.
    Instance().reported.clear();
    for (const Touch& touch : Touches()) {
        if (!touch.IsOver()) Report({touch.Id, TouchPhase::Canceled, touch.Position});
    }
}

void Input::BeginFrame() {
    keys.swap(reportedKeys);
    reportedKeys.clear();

    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) touch = {touch.Id, TouchPhase::Stationary, touch.Position};

    // Stops at the first event that must wait and keeps it with all those behind it, so their
    // order holds.
    auto next = reported.begin();
    while (next != reported.end() && Apply(*next)) ++next;
    reported.erase(reported.begin(), next);
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.Id, &Touch::Id);
    if (touch != touches.end() && (touch->Phase == TouchPhase::Began || touch->IsOver())) return false;

    if (touch == touches.end()) {
        // Later reports of an ignored finger are used up here without effect.
        if (event.Phase != TouchPhase::Began) return true;
        if (isMultiTouchEnabled || touches.empty()) {
            touches.push_back(event);
            return true;
        }
        // The one finger that counts may just have lifted, and this one then takes its place in the next frame.
        return !std::ranges::all_of(touches, &Touch::IsOver);
    }

    if (event.IsOver()) {
        touch->Phase = event.Phase;
    } else if (event.Position != touch->Position) {
        touch->Phase = TouchPhase::Moved;
    }
    // Several moves in a frame add up: from 10 to 14 to 20 gives 10.
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    return true;
}

}  // namespace engine
