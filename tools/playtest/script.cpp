/*
 * Runs a playtest script: each line is split into words, matched against a table of commands and
 * turned into a step, which is carried out before the next line is read. A command's reader takes
 * its arguments off the line and binds them to a Playtest method or a free function. Words left
 * over are refused before the step runs. A standard exception on the way becomes a Failure that
 * names the script, line number and text.
 */
#include "playtest/script.h"

#include <strings.h>

#include <istream>

#include "playtest/players.h"
#include "playtest/playtest.h"
#include "playtest/script_line.h"

namespace playtest {

using namespace engine;

namespace {

/// The call `action(play, arguments...)`, kept for later. In braces, its arguments are read from a line in order.
struct Step {
    // The arguments are copied into the closure, so a step does not depend on the line it was read
    // from. std::invoke accepts both a member function, called on `play`, and a free function that
    // takes `play` first.
    template <class Action, class... Arguments>
    Step(Action action, Arguments... arguments)
        : Take([=](Playtest& play) { std::invoke(action, play, arguments...); }) {}

    std::function<void(Playtest&)> Take;
};

/// A command reads its whole line before anything is done, so a bad line does nothing.
struct Command {
    std::string Phrase;
    Step (*Read)(ScriptLine&);
};

KeyCode ReadKey(ScriptLine& line) {
    const std::string name = line.Word("a key");
    const auto isNamed = [&](const std::string& other) { return strcasecmp(name.c_str(), other.c_str()) == 0; };
    if (isNamed("back")) return KeyCode::Escape;
    for (const KeyCode key : EnumValues<KeyCode>()) {
        // None is skipped so that its name is refused like an unknown word.
        if (key != KeyCode::None && isNamed(NameOf(key))) return key;
    }
    throw Failure("expected back, escape, space, return or a letter, not '{}'", name);
}

constexpr double LongestSkip = 1e10;
constexpr std::string_view Path = "a path";

const Command Commands[] = {
    {"run",
     [](ScriptLine& line) {
         return Step{&Playtest::Run, line.Seconds()};
     }},
    {"skip",
     [](ScriptLine& line) {
         // Unlike Seconds(), this accepts negative numbers.
         return Step{&Playtest::Skip, line.Number("seconds", -LongestSkip, LongestSkip)};
     }},
    {"tap",
     [](ScriptLine& line) {
         return Step{&Playtest::Tap, line.Rest(Path)};
     }},
    {"hold",
     [](ScriptLine& line) {
         // Seconds follow the path, so the path is a single word here and needs quotes if it has
         // blanks. `tap` takes the rest of the line instead.
         return Step{&Playtest::Hold, line.Word(Path), line.Seconds()};
     }},
    {"wait",
     [](ScriptLine& line) {
         // Braces fix the order: the path is taken off first, so IsEmpty tells whether seconds
         // follow it.
         return Step{&Playtest::Wait, line.Word(Path), line.IsEmpty() ? Playtest::UsualPatience : line.Seconds()};
     }},
    {"touch",
     [](ScriptLine& line) {
         return Step{&Playtest::Touch, line.Point()};
     }},
    {"swipe",
     [](ScriptLine& line) {
         return Step{&Playtest::Swipe, line.Point(), line.Point(), line.Seconds()};
     }},
    {"key",
     [](ScriptLine& line) {
         return Step{&Playtest::Key, ReadKey(line)};
     }},
    {"pause", [](ScriptLine&) { return Step{&Playtest::Pause}; }},
    {"resume", [](ScriptLine&) { return Step{&Playtest::Resume}; }},
    {"restart", [](ScriptLine&) { return Step{&Playtest::Restart}; }},
    {"kill", [](ScriptLine&) { return Step{&Playtest::KillAndRestart}; }},
    {"network on",
     [](ScriptLine&) {
         return Step{&Playtest::SetNetwork, true};
     }},
    {"network off",
     [](ScriptLine&) {
         return Step{&Playtest::SetNetwork, false};
     }},
    {"autoplay",
     [](ScriptLine& line) {
         return Step{Autoplay, line.Seconds()};
     }},
    {"monkey",
     [](ScriptLine& line) {
         return Step{Monkey, line.Seconds()};
     }},
    {"expect visible",
     [](ScriptLine& line) {
         return Step{&Playtest::ExpectVisible, line.Rest(Path)};
     }},
    {"expect hidden",
     [](ScriptLine& line) {
         return Step{&Playtest::ExpectHidden, line.Rest(Path)};
     }},
    {"expect text",
     [](ScriptLine& line) {
         return Step{&Playtest::ExpectText, line.Word(Path), line.Rest("a text")};
     }},
    {"expect error",
     [](ScriptLine& line) {
         return Step{&Playtest::ExpectError, line.Rest("a text")};
     }},
    {"screenshot",
     [](ScriptLine& line) {
         return Step{&Playtest::Screenshot, line.Rest("a file")};
     }},
};

Step Read(ScriptLine& line) {
    std::vector<std::string_view> known;
    for (const Command& command : Commands) {
        // Take removes words only on a full match, so a failed try leaves the line whole for the
        // next command.
        if (line.Take(command.Phrase)) {
            Step step = command.Read(line);
            line.ExpectEnd();
            return step;
        }
        known.push_back(command.Phrase);
    }
    throw Failure("expected one of: {}", fmt::join(known, ", "));
}

}  // namespace

void RunScript(Playtest& play, std::istream& script, std::string_view name) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which erases the
        // whole text.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        try {
            ScriptLine line(text);
            // Blank and comment lines are skipped but still counted, so the numbers match the
            // script.
            if (line.IsEmpty()) continue;
            Log::Debug("{}:{}: {}", name, number, text);
            Read(line).Take(play);
        } catch (const std::exception& error) {
            throw Failure("{}:{}: {}: {}", name, number, text, error.what());
        }
    }
}

}  // namespace playtest
