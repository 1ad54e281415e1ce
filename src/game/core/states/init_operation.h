#pragma once

namespace game {

/// One step of the start-up. The next begins when this one has finished.
class IInitOperation {
public:
    virtual ~IInitOperation() = default;

    virtual void Execute() = 0;
    /// Asked once a frame after Execute.
    virtual bool IsFinished() const { return true; }
};

}  // namespace game
