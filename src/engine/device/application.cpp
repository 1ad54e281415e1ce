/*
 * Forwards to the project settings for name and version, and to the device's shell for the rest,
 * which throws when there are no device services.
 */
#include "engine/device/application.h"

#include "engine/assets/project_settings.h"
#include "engine/device/device.h"

namespace engine {

const std::string& Application::ProductName() {
    return ProjectSettings::Instance().productName;
}

const std::string& Application::Version() {
    return ProjectSettings::Instance().version;
}

void Application::OpenUrl(std::string_view url) {
    Device::Shell().OpenUrl(url);
}

bool Application::IsInternetReachable() {
    return Device::Shell().IsInternetReachable();
}

}  // namespace engine
