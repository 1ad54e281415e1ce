#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace playtest {

/// The words of one line of a script, taken from the left. Double quotes make one word of several, and a # at the
/// start of a word begins a comment. A word that is missing or of the wrong kind throws.
class ScriptLine {
public:
    explicit ScriptLine(const std::string& text);

    bool IsEmpty() const { return words.empty(); }
    /// Takes the words of `phrase` if the line goes on with them.
    bool Take(const std::string& phrase);

    /// `what` names the word in the message when it is missing.
    std::string Word(std::string_view what);
    /// All the words that are left, of which there must be one, with a blank between them.
    std::string Rest(std::string_view what);
    double Number(std::string_view what, double min, double max);
    double Seconds();
    engine::Vector2 Point();
    void ExpectEnd() const;

private:
    std::deque<std::string> words;
};

}  // namespace playtest
