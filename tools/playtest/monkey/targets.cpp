/*
 * Picks something touchable in the loaded scenes and returns its centre for a simulated touch.
 * Choose gathers the candidates afresh on each call, gives each a random draw and takes the
 * lowest. The counts that widen the draws are kept by path, so they outlast the objects
 * themselves.
 */
#include "playtest/monkey/targets.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_listener.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

bool TakesTouches(const GameObject& object) {
    return object.GetComponent<PointerListener>() || object.GetComponent<Collider>();
}

/// The mobs are left out. They are so many that a touch anywhere finds one.
void CollectTouchable(const GameObject& parent, std::vector<const GameObject*>& found) {
    for (const GameObject* child : parent.Children()) {
        // This passes over the whole branch, while an object that merely fails the test below
        // still has its children searched.
        if (!child->IsActiveInHierarchy() || child->GetComponent<Rigidbody>()) continue;
        if (TakesTouches(*child) && !WhyUntouchable(*child)) found.push_back(child);
        CollectTouchable(*child, found);
    }
}

}  // namespace

std::optional<Vector2> Targets::Choose(RandomStream& dice) {
    std::vector<const GameObject*> touchable;
    for (const auto& scene : Scenes::Loaded()) CollectTouchable(scene->Top(), touchable);

    const GameObject* winner = nullptr;
    float lowestDraw = 0;
    for (const GameObject* object : touchable) {
        const auto chosen = timesChosen.find(object->Path());
        const int times = chosen == timesChosen.end() ? 0 : chosen->second;
        // One not chosen before draws between 0 and 1, one chosen 8 times between 0 and 3. The
        // second wins less often, but is not ruled out.
        const float draw = dice.Range(0.0f, std::sqrt(1 + static_cast<float>(times)));
        if (winner && draw >= lowestDraw) continue;
        winner = object;
        lowestDraw = draw;
    }
    if (!winner) return {};

    ++timesChosen[winner->Path()];
    Log::Debug("The monkey aims at {}", winner->Path());
    return ToFractions(CenterOnScreen(*winner));
}

}  // namespace playtest
