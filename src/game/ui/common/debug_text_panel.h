#pragma once

#include <map>
#include <string>

#include "engine/base/enum.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// Ids for the lines of the debug panel, which shows the lowest first.
NAMED_ENUM(DebugTextPriority, None = 0, Time = 10, Fps = 20, FixedFps = 21, GizmosFps = 22, RawInput1 = 30,
           RawInput2 = 31, RawInput3 = 32, PlayerInput = 33, SquadCount = 34, Forces = 35);

/// Shows a line of text for each id that it has been given one for.
class DebugTextPanel final : public Behaviour {
public:
    GameObject& TextPanel() const { return *textPanel; }
    void UpdateMessage(int messageId, std::string_view message) { messages[messageId] = message; }

    FIELDS(textPanel, text)

private:
    void Update() override;

    Ref<GameObject> textPanel;
    Ref<Label> text;
    std::map<int, std::string> messages;
    std::string textBuilder;
};

/// The switch of a debug panel.
class DebugHud {
public:
    explicit DebugHud(DebugTextPanel& panel) : panel(panel) {}

    void ToggleVisible();

private:
    Ref<DebugTextPanel> panel;
};

}  // namespace game
