/*
 * Splits a line into a queue of words and hands them out from the front, so callers must ask in
 * the order of the line. Numbers are checked as they are taken. A misfit throws a Failure, except
 * in Take, which returns false and removes nothing.
 */
#include "playtest/script_line.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "playtest/failure.h"

namespace playtest {

ScriptLine::ScriptLine(const std::string& text) {
    std::istringstream stream(text);
    // A # inside a word or behind an opening quote is kept: a#b and "#1" are both words.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw Failure("expected a closing quote");
    }
}

bool ScriptLine::Take(const std::string& phrase) {
    const ScriptLine wanted(phrase);
    const auto [unmatched, next] = std::ranges::mismatch(wanted.words, words);
    // A line with fewer words than the phrase ends up here too.
    if (unmatched != wanted.words.end()) return false;
    words.erase(words.begin(), next);
    return true;
}

std::string ScriptLine::Word(std::string_view what) {
    if (words.empty()) throw Failure("expected {}", what);
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

std::string ScriptLine::Rest(std::string_view what) {
    std::string rest = Word(what);
    while (!words.empty()) rest += " " + Word(what);
    return rest;
}

double ScriptLine::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so 5s fails at the s. NaN fails every comparison, so the
    // range test is written as a negated "inside" to refuse it.
    if (error != std::errc() || *end != '\0' || !(number >= min && number <= max)) {
        throw Failure("expected {} from {} to {}, not '{}'", what, min, max, word);
    }
    return number;
}

double ScriptLine::Seconds() {
    constexpr double Longest = 1e7;
    return Number("seconds", 0, Longest);
}

engine::Vector2 ScriptLine::Point() {
    const double x = Number("a fraction of the width", 0, 1);
    return {x, Number("a fraction of the height", 0, 1)};
}

void ScriptLine::ExpectEnd() const {
    if (!words.empty()) throw Failure("expected the end of the line, not '{}'", words.front());
}

}  // namespace playtest
