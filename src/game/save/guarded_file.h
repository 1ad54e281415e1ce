#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

/// A file of the data folder that is never written over while it holds bytes that the game could not use: a newer
/// release or a person may still make something of them.
class GuardedFile {
public:
    /// `kind` is what the log calls it.
    GuardedFile(std::string_view name, std::string_view kind) : name(name), kind(kind) {}

    /// Keeps the present bytes under another name. A failure is logged, and the next Write tries again.
    void SetAside();
    /// Throws when the file cannot be replaced, or what it holds cannot be set aside.
    void Write(std::string_view bytes);

private:
    void KeepUnusableBytes();

    std::string_view name;
    std::string_view kind;
    bool hasBytesToKeep = false;
};

}  // namespace game
