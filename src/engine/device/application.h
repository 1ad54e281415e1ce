#pragma once

#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace engine {

/// What the system around the program does for it.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void OpenUrl(std::string_view url) = 0;
    virtual bool IsInternetReachable() const = 0;
};

/// The running program as a whole.
class Application : public Current<Application> {
public:
    static const std::string& ProductName();
    static const std::string& Version();

    /// Opens a web page.
    static void OpenUrl(std::string_view url);
    static bool IsInternetReachable();

    /// Ends the program once this frame is over.
    static void Quit() { Instance().isQuitRequested = true; }
    static bool IsQuitRequested() { return Instance().isQuitRequested; }

private:
    bool isQuitRequested = false;
};

}  // namespace engine
