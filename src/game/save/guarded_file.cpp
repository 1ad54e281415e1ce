/*
 * Keeps a copy of a file that could not be used before new bytes replace it.
 */
#include "game/save/guarded_file.h"

#include "engine/base/log.h"
#include "engine/device/storage.h"

namespace game {

void GuardedFile::SetAside() {
    // Set before the attempt and cleared only when it succeeds, so after a failure Write tries
    // again.
    hasBytesToKeep = true;
    try {
        KeepUnusableBytes();
    } catch (const std::exception& error) {
        Log::Error("Can't keep the unusable {} file. {}", kind, error.what());
    }
}

void GuardedFile::Write(std::string_view bytes) {
    // If this throws, the write below is not reached and the old bytes stay in place.
    if (hasBytesToKeep) KeepUnusableBytes();
    Storage::Write(name, bytes);
}

void GuardedFile::KeepUnusableBytes() {
    if (Storage::Exists(name)) Log::Warning("The unusable {} file is kept as {}", kind, Storage::KeepCopy(name));
    hasBytesToKeep = false;
}

}  // namespace game
