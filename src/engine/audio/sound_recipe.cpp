/*
 * Turns the text of a score into timed notes, checks instruments, parts and whole sounds, and
 * works out when they end. A score counts in steps, a part turns those into seconds, and a recipe
 * takes the latest end among its parts. The recipe's length check reads the last note and the
 * instrument of every part, so the parts must already meet their own checks.
 */
#include "engine/audio/sound_recipe.h"

#include <sstream>

namespace engine {
namespace {

constexpr float LongestSound = 600;

std::optional<int> ParsePitch(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
    if (name.back() < '0' || name.back() > '8') return std::nullopt;
    if (name.size() == 3 && name[1] != '#' && name[1] != 'b') return std::nullopt;

    // The index in this text is the number of semitones above C. C4 gives 0 - 9 = -9, and F#5
    // gives 5 + 1 - 9 + 12 = 9.
    const int letter = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    const int accidental = name.size() == 2 ? 0 : name[1] == '#' ? 1 : -1;
    return letter + accidental - 9 + 12 * (name.back() - '4');
}

}  // namespace

void Load(const Content& from, Score& score) {
    std::istringstream words(from.Text());
    size_t firstHeld = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (size_t i = firstHeld; i < score.Notes.size(); ++i) ++score.Notes[i].Steps;
        } else {
            // A rest adds no notes, so a "-" after it lengthens nothing but still takes up a step.
            firstHeld = score.Notes.size();
            std::istringstream names(word == "." ? "" : word);
            for (std::string name; std::getline(names, name, '+');) {
                const auto pitch = ParsePitch(name);
                if (!pitch) from.Fail(fmt::format("expected a note such as C4 or F#5, found '{}'", name));
                score.Notes.push_back({*pitch, score.Steps, 1});
            }
        }
        ++score.Steps;
    }
}

void Instrument::OnLoaded(const Content& source) const {
    source.Require(!partials.empty() || noise > 0, "an instrument with partials or noise");
    // The synthesiser's fades divide by attack and release, and a bendTime of 0 would hold the
    // bend for good.
    source.Require(attack > 0 && release > 0 && bendTime > 0, "an attack, a release and a bendTime above 0");
    source.Field("resonance").Require(resonance >= 0.5f, "a resonance of 0.5 or more");
}

void SoundPart::OnLoaded(const Content& source) const {
    source.Require(instrument && !notes.Notes.empty(), "a part with an instrument and notes");
    source.Require(step > 0 && at >= 0 && repeat > 0, "a step and a repeat above 0, and no start before 0");
    source.Field("pan").Require(std::abs(pan) <= 1, "a pan from -1 to 1");
}

float SoundPart::End() const {
    const Score::Note& last = notes.Notes.back();
    // Rests after the last note count in every round but the last: "C4 E4 . ." played twice ends
    // after 4 + 1 + 1 = 6 steps.
    const float steps = static_cast<float>(repeat - 1) * static_cast<float>(notes.Steps) + last.Step + last.Steps;
    return at + steps * step + instrument->release;
}

void SoundRecipe::OnLoaded(const Content& source) const {
    source.Require(!parts.empty(), "a sound with parts");
    source.Field("peak").Require(peak > 0 && peak <= 1, "a peak above 0 and up to 1");
    // Both count, because the synthesiser renders up to End() before it folds the mix into the
    // loop.
    source.Require(std::max(End(), loop) <= LongestSound, "a sound of ten minutes at most");
}

float SoundRecipe::End() const {
    float end = 0;
    for (const SoundPart& part : parts) end = std::max(end, part.End());
    return end + (reverb > 0 ? ReverbTail : 0);
}

}  // namespace engine
