#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace platform {

/// The default sound device, through OpenAL. When it cannot be opened: a warning, and null.
std::unique_ptr<engine::AudioOutput> OpenSpeakers();

}  // namespace platform
