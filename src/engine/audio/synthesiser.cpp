#include "engine/audio/synthesiser.h"

#include <complex>
#include <map>
#include <numbers>

#include "engine/audio/sound_recipe.h"
#include "engine/base/random.h"

namespace engine {
namespace {

using Wave = std::vector<float>;

constexpr float Pi = std::numbers::pi_v<float>;

/// Pitch and level are worked out once for this many samples.
constexpr size_t Block = 16;

size_t SampleCount(float seconds, float rate) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate));
}

float Decayed(float time, float decay) {
    return decay > 0 ? std::exp(-std::min(time / decay, 30.0f)) : 1;
}

/// One note of an instrument, held for a while.
class NoteSynthesiser {
public:
    NoteSynthesiser(const Instrument& instrument, int pitch, float held, float rate)
        : instrument(instrument), pitch(static_cast<float>(pitch)), held(held), rate(rate) {}

    Wave Render() const {
        Wave wave(SampleCount(held + instrument.release, rate));
        for (const Vector3& partial : instrument.partials) AddPartial(wave, partial.x, partial.y, partial.z);
        if (instrument.noise > 0) AddNoise(wave);
        for (size_t i = 0; i < wave.size(); ++i) wave[i] *= Envelope(TimeOf(i));
        return wave;
    }

private:
    float TimeOf(size_t sample) const { return static_cast<float>(sample) / rate; }

    /// In radians a sample.
    float Frequency(float time) const {
        const float wobble = instrument.vibrato.y * std::sin(2 * Pi * instrument.vibrato.x * time);
        const float semitones = pitch + instrument.bend * Decayed(time, instrument.bendTime) + wobble;
        return 2 * Pi * 440 * std::exp2(semitones / 12) / rate;
    }

    float Envelope(float time) const {
        const float fadeOut = 1 - glm::smoothstep(held, held + instrument.release, time);
        return glm::smoothstep(0.0f, instrument.attack, time) * Decayed(time, instrument.decay) * fadeOut;
    }

    /// A sine is the height of a point that turns, which costs one multiplication a sample.
    void AddPartial(Wave& wave, float multiple, float level, float decay) const {
        const double shrink = Decayed(1 / rate, decay);
        std::complex<double> point = level;
        for (size_t start = 0; start < wave.size() && std::norm(point) > 1e-10; start += Block) {
            const double frequency = Frequency(TimeOf(start)) * multiple;
            // What the sample rate cannot carry would come back as a false note.
            const bool isAudible = frequency < Pi;
            const std::complex<double> turn = std::polar(shrink, frequency);
            for (size_t i = start; i < std::min(start + Block, wave.size()); ++i, point *= turn) {
                if (isAudible) wave[i] += static_cast<float>(point.imag());
            }
        }
    }

    /// White noise through a two-pole band-pass filter.
    void AddNoise(Wave& wave) const {
        RandomStream random(wave.size());
        float low = 0;
        float band = 0;
        float tuning = 0;
        for (size_t i = 0; i < wave.size(); ++i) {
            if (i % Block == 0) tuning = std::min(Frequency(TimeOf(i)), 0.8f);
            low += tuning * band;
            band += tuning * (random.Range(-1.0f, 1.0f) - low - band / instrument.resonance);
            wave[i] += band * instrument.noise;
        }
    }

    const Instrument& instrument;
    float pitch;
    float held;
    float rate;
};

void AddPart(Wave& mix, const SoundPart& part, float rate) {
    const float angle = (part.pan + 1) * Pi / 4;
    const float left = part.gain * std::cos(angle);
    const float right = part.gain * std::sin(angle);

    // A tune has few different notes, and each is synthesised once.
    std::map<std::pair<int, int>, Wave> rendered;
    for (int round = 0; round < part.repeat; ++round) {
        for (const auto& [pitch, step, steps] : part.notes.Notes) {
            Wave& note = rendered[{pitch, steps}];
            if (note.empty()) note = NoteSynthesiser(*part.instrument, pitch, part.step * steps, rate).Render();

            size_t at = 2 * SampleCount(part.at + part.step * (round * part.notes.Steps + step), rate);
            for (size_t i = 0; i < note.size() && at < mix.size(); ++i, at += 2) {
                mix[at] += note[i] * left;
                mix[at + 1] += note[i] * right;
            }
        }
    }
}

/// A small soft room: echoes of unrelated lengths that lose their highs, a little apart for each ear.
void AddReverb(Wave& mix, float amount, float rate) {
    constexpr float Echoes[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f};
    const Wave dry = mix;
    for (size_t ear = 0; ear < 2; ++ear) {
        for (const float echo : Echoes) {
            Wave line(SampleCount(echo * (ear == 0 ? 1 : 1.07f), rate));
            // Down to a thousandth by the end of the tail.
            const float feedback = std::pow(0.001f, echo / SoundRecipe::ReverbTail);
            float softened = 0;
            for (size_t i = ear, head = 0; i < mix.size(); i += 2, head = head + 1 == line.size() ? 0 : head + 1) {
                softened += (line[head] - softened) * 0.6f;
                // The tiny offset keeps silence out of the subnormal numbers, which are slow.
                line[head] = dry[i] + softened * feedback + 1e-12f;
                mix[i] += softened * amount / 3;
            }
        }
    }
}

/// Lays everything past `size` over the beginning, as it would sound if the wave were played again and again.
void FoldIntoLoop(Wave& mix, size_t size) {
    for (size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
    mix.resize(size);
}

void ScaleToPeak(Wave& mix, float peak) {
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample = sample / loudest * peak;
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe, int sampleRate) {
    const auto rate = static_cast<float>(sampleRate);
    Wave mix(2 * SampleCount(recipe.End(), rate));
    for (const SoundPart& part : recipe.parts) AddPart(mix, part, rate);
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb, rate);
    if (recipe.loop > 0) FoldIntoLoop(mix, 2 * std::max<size_t>(SampleCount(recipe.loop, rate), 1));
    ScaleToPeak(mix, recipe.peak);
    return mix;
}

}  // namespace engine
