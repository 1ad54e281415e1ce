/*
 * Turns the player's intentions into touches on the playtest, which runs the game meanwhile. Press
 * is the main path: it checks whether the target responds, drags its list closer if not, and
 * checks again. StopAt has to be called first, since `end` starts at zero and every action would
 * find its time up.
 */
#include "playtest/autoplay/hands.h"

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "playtest/playtest.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

// Press gives up after this many drags, so a target that never responds cannot hold it for ever.
constexpr int MostScrolls = 12;
constexpr double ScrollTime = 0.2;
/// The longest drag, in heights of the window. It fits into every list.
constexpr float ScrollStroke = 0.2f;

}  // namespace

bool Hands::IsTimeUp() const {
    // Half a frame of tolerance keeps rounding from adding one more frame.
    return play.Elapsed() >= end - 0.5 / Playtest::FrameRate;
}

void Hands::Rest(double seconds) {
    play.Run(std::min(seconds, end - play.Elapsed()));
}

bool Hands::Press(const GameObject* object, double rest) {
    // Each drag lets the game run on, so the target is tested again on every round.
    const Ref<const GameObject> target = object;
    for (int scrolls = 0; target && !IsTimeUp(); ++scrolls) {
        if (!WhyUnresponsive(*target)) {
            play.Touch(ToFractions(CenterOnScreen(*target)));
            Rest(rest);
            return true;
        }
        if (scrolls == MostScrolls || !ScrollTowards(*target)) break;
    }
    return false;
}

bool Hands::Swipe(Vector2 from, Vector2 to, double seconds) {
    // Only the start is tested; the stroke may end over the UI.
    if (IsTimeUp() || EventSystem::IsPointerOverUi(from)) return false;
    play.Swipe(ToFractions(from), ToFractions(to), seconds);
    return true;
}

bool Hands::ScrollTowards(const GameObject& object) {
    const auto* list = object.GetComponentInParent<ScrollView>();
    if (!object.IsActiveInHierarchy() || !list || !list->IsRunning()) return false;

    // A list's buttons are at its right, and one that buys does so as soon as a finger is on it.
    const Vector2 middle = ToFractions(CenterOnScreen(list->Viewport().Object()));
    // Fractions run down from the top, hence the 1 - y when asking for the object in pixels from
    // the bottom.
    const Vector2 grip{middle.x - 0.1f, middle.y};
    const GameObject* gripped = EventSystem::ObjectAt(Vector2(grip.x, 1 - grip.y) * Vector2(Screen::Size()));
    // A target at 0.9 in a list centred on 0.5 gives -0.4, clamped to -0.2, so the finger moves up
    // from 0.6 to 0.4. Less than 0.1 is not worth a drag.
    const float way = std::clamp(middle.y - ToFractions(CenterOnScreen(object)).y, -ScrollStroke, ScrollStroke);
    if (!gripped || !gripped->IsWithin(list->Object()) || std::abs(way) < ScrollStroke / 2) return false;

    play.Swipe(grip - Vector2(0, way / 2), grip + Vector2(0, way / 2), ScrollTime);
    Rest(Drumming);
    return true;
}

// Goes depth first: a child's whole subtree is searched before its next sibling. An inactive child
// hides all that is below it.
const GameObject* FindActive(const GameObject& root, std::string_view name) {
    for (const GameObject* child : root.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if (child->Name() == name) return child;
        if (const GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace playtest
