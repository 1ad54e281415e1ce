/*
 * Starts the desktop game from the command line: it reads the options, fills in the folders that
 * were not given and hands over to the platform until the game ends. An exception from any of this
 * is logged and becomes a failing exit status.
 */
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/folders.h"

int main(int argc, char** argv) try {
    std::string dataFolder;
    std::string contentFolder;
    bool isVerbose = false;

    CLI::App app("Swipe the crowd into the hole.", "pallowmere");
    app.add_option("--data-dir", dataFolder, "Where the game is saved [$XDG_DATA_HOME/pallowmere]")->type_name("DIR");
    app.add_option("--content", contentFolder, "The content to play [the nearest to the program]")->type_name("DIR");
    app.add_flag("--verbose", isVerbose, "Also log what the device services are asked to do");
    app.set_version_flag("--version", "Pallowmere " PALLOWMERE_VERSION);
    // This returns from main by itself after --help, --version or a bad argument, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    if (isVerbose) engine::Log::SetLevel(engine::LogLevel::Debug);
    // An empty string means that the option was not given, which is known only after parsing.
    if (contentFolder.empty()) contentFolder = platform::DefaultContentFolder();
    if (dataFolder.empty()) dataFolder = platform::DefaultDataFolder();
    platform::RunOnDesktop(contentFolder, dataFolder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
