#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"

namespace engine {

/// How one note sounds. Times are in seconds.
struct Instrument {
    /// Sine waves, each written as [multiple of the note's frequency, level, seconds to die to a third]. A time
    /// of 0 does not die away.
    std::vector<Vector3> partials;
    /// The level of noise that is filtered to a band around the note, and how narrow that band is.
    float noise = 0;
    float resonance = 1;
    /// The whole note dies to a third in this time; 0 holds it.
    float decay = 0;
    float attack = 0.004f;
    /// The fade after the note's written length.
    float release = 0.08f;
    /// The note starts this many semitones away, and comes two thirds of the way home in `bendTime`.
    float bend = 0;
    float bendTime = 0.05f;
    /// [times a second, semitones].
    Vector2 vibrato;

    FIELDS(partials, noise, resonance, decay, attack, release, bend, bendTime, vibrato)
    void OnLoaded(const Content& source) const;
};

/// Notes as text, one step to a word: a note ("C4", "F#5", "Bb2"), a chord ("C4+E4+G4"), "-" to hold the last one
/// or "." to rest. Bar lines "|" are for the reader.
struct Score {
    struct Note {
        /// Semitones from A4.
        int Pitch;
        int Step;
        int Steps;
    };

    std::vector<Note> Notes;
    int Steps = 0;
};

void Load(const Content& from, Score& score);

/// One instrument and what it plays.
struct SoundPart {
    Asset<Instrument> instrument;
    Score notes;
    /// Seconds a step, and before the first.
    float step = 0.1f;
    float at = 0;
    int repeat = 1;
    float gain = 1;
    /// From -1, left, to 1.
    float pan = 0;

    FIELDS(instrument, notes, step, at, repeat, gain, pan)
    void OnLoaded(const Content& source) const;

    /// When its last note has faded.
    float End() const;
};

/// A whole sound, from a click to a tune.
struct SoundRecipe {
    /// How long the room rings after the last note.
    static constexpr float ReverbTail = 0.7f;

    std::vector<SoundPart> parts;
    /// The level of the loudest sample. The mix is scaled to it, so nothing ever clips.
    float peak = 0.5f;
    /// How much of the room is heard, from 0 to 1.
    float reverb = 0;
    /// Makes it a loop of that many seconds: whatever sounds past the end is heard over the beginning.
    float loop = 0;

    FIELDS(parts, peak, reverb, loop)
    void OnLoaded(const Content& source) const;

    /// When everything has faded.
    float End() const;
    float Length() const { return loop > 0 ? loop : End(); }
};

}  // namespace engine
