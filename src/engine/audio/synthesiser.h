#pragma once

#include <vector>

namespace engine {

struct SoundRecipe;

/// The samples of a recipe, left and right in turn. They are the same in every run.
std::vector<float> Synthesise(const SoundRecipe& recipe, int sampleRate);

}  // namespace engine
