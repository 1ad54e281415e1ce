/*
 * Reads the time and zone from the system, and hands web addresses to SDL.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include <ctime>

#include "engine/base/log.h"

namespace platform {

using namespace engine;

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC with summer time included, so two hours ahead gives
    // 7200. It is worked out at each call, so a clock change is noticed.
    return std::chrono::seconds(local.tm_gmtoff);
}

void DesktopShell::OpenUrl(std::string_view url) {
    // The desktop would open a file or start a program just as readily.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Info("There is no web page at \"{}\"", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Can't open {}. {}", url, SDL_GetError());
    }
}

}  // namespace platform
