/*
 * Plays the engine's audio clips through OpenAL. OpenSpeakers opens the default device with a
 * context and gives both to Speakers, which releases them in the end. Prepare has a clip's samples
 * made in the background, Start lends a source that is not playing and returns a voice number, and
 * Retune and Stop find the source again by that number. Each clip's buffer is filled once and kept
 * for later starts.
 */
#include "platform/desktop/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <future>
#include <map>

#include "engine/base/log.h"

namespace platform {
namespace {

using engine::Asset;
using engine::AudioClip;

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

/// A fixed set of OpenAL sources, lent to voices. A sound that finds none free is not heard.
class Speakers final : public engine::AudioOutput {
public:
    Speakers(DeviceHandle openDevice, ALCcontext* context) : device(std::move(openDevice)), context(context) {
        // Calls to OpenAL act on the current context, so this comes before the sources are made.
        alcMakeContextCurrent(context);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    ~Speakers() override {
        // A buffer cannot be deleted while a source has it attached, so the sources go first. The
        // device closes last, as a member, after its context is gone.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    /// The music takes many frames to synthesise, so that is done on another thread.
    bool Prepare(const Asset<AudioClip>& clip) override {
        std::future<void>& synthesis = syntheses[clip];
        // The future is invalid only until a clip's first call, so each clip is synthesised by one
        // task; later calls just ask whether it is done.
        if (!synthesis.valid()) synthesis = std::async(std::launch::async, [clip] { clip->Samples(); });
        return synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    Voice Start(const Asset<AudioClip>& clip, const Tuning& tuning) override {
        const auto channel = std::ranges::find_if(channels, IsFree);
        if (channel == channels.end()) return 0;
        // A new number makes older ones stale: if a source passes from voice 5 to voice 40,
        // Stop(5) finds nothing and the new sound plays on.
        channel->voice = ++lastVoice;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        // The source still has the tuning of its last sound, so it is set before playing. Retune
        // finds the channel by the voice stored above.
        Retune(channel->voice, tuning);
        alSourcePlay(channel->source);
        return channel->voice;
    }

    void Retune(Voice voice, const Tuning& tuning) override {
        const Channel* channel = Find(voice);
        if (!channel) return;
        alSourcef(channel->source, AL_GAIN, tuning.Gain);
        alSourcef(channel->source, AL_PITCH, tuning.Pitch);
        alSourcei(channel->source, AL_LOOPING, tuning.IsLooped);
    }

    void Stop(Voice voice) override {
        if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
    }

    void SetPaused(bool isPaused) override {
        // This halts the whole device, so the sources keep their places and still count as
        // playing.
        isPaused ? alcDevicePauseSOFT(device.get()) : alcDeviceResumeSOFT(device.get());
    }

private:
    struct Channel {
        ALuint source = 0;
        Voice voice = 0;
    };

    static bool IsFree(const Channel& channel) {
        // If the query fails, the source counts as busy.
        ALint state = AL_PLAYING;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }

    const Channel* Find(Voice voice) const {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        // Channels that were never lent hold voice 0, so a search for 0 would match one of them.
        return voice == 0 || found == channels.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const Asset<AudioClip>& clip) {
        // A new clip gets a zero entry here, and the reference lets alGenBuffers write the name
        // straight into the map.
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            static_assert(AudioClip::Channels == 2);
            const auto samples = clip->Samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                         AudioClip::SampleRate);
        }
        return buffer;
    }

    DeviceHandle device;
    ALCcontext* context;
    std::array<Channel, 32> channels;
    // Destroying a future from std::async waits for its task, so closing the speakers waits for
    // any synthesis still running.
    std::map<Asset<AudioClip>, std::future<void>> syntheses;
    std::map<Asset<AudioClip>, ALuint> buffers;
    Voice lastVoice = 0;
};

}  // namespace

std::unique_ptr<engine::AudioOutput> OpenSpeakers() {
    DeviceHandle device(alcOpenDevice(nullptr), alcCloseDevice);
    // If only the context fails, the handle closes the device on return.
    ALCcontext* context = device ? alcCreateContext(device.get(), nullptr) : nullptr;
    if (!context) {
        engine::Log::Warning("No sound device could be opened: the game will be silent");
        return nullptr;
    }
    return std::make_unique<Speakers>(std::move(device), context);
}

}  // namespace platform
