#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/node.h"
#include "engine/base/current.h"
#include "engine/base/ref.h"

namespace engine {

class AudioOutput;
class AudioSource;
class MixingDesk;

/// Keeps the mixers and the time of the playing sources, and passes what they play to the device, if there is one.
class Audio : public Current<Audio> {
public:
    explicit Audio(AudioOutput* device) : device(device) {}

    void Update();
    void Pause(bool isPaused);

    /// The one desk of that mixer resource.
    std::shared_ptr<MixingDesk> Desk(const std::string& path, const SourceLocation& askedAt);

private:
    friend class AudioSource;

    AudioOutput* device;
    std::map<std::string, std::shared_ptr<MixingDesk>> desks;
    std::vector<Ref<AudioSource>> sources;
};

}  // namespace engine
