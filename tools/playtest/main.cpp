/*
 * Turns the command line into playtest::Options, plays a script from a file or from standard
 * input, and reports the outcome as the exit code. Bad arguments are answered by the parser with a
 * code of its own, while an exception from the play is logged and gives EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "engine/base/time_text.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace {

void Play(const playtest::Options& options, const std::string& scriptFile, bool isStrict) {
    std::ifstream file;
    if (scriptFile != "-") {
        file.open(scriptFile);
        // Opening a directory for reading can succeed on some systems, so it is ruled out
        // separately.
        if (!file || std::filesystem::is_directory(scriptFile)) throw std::runtime_error("Can't read " + scriptFile);
    }
    playtest::Playtest play(options);
    // For "-" no file has been opened, and that is what selects standard input here.
    playtest::RunScript(play, file.is_open() ? file : std::cin, file.is_open() ? scriptFile : "<stdin>");
    // Ended here and not left to the destructor, which only logs what goes wrong while quitting.
    // From here the exception reaches main and fails the run.
    isStrict ? play.Quit() : play.EndGame();
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    std::string script;
    bool isVerbose = false;
    bool isStrict = false;
    const auto setClock = [&](const std::string& text) {
        const auto time = engine::ParseDateTime(text);
        // Thrown while the arguments are parsed, so it is reported like other bad arguments.
        if (!time) throw CLI::ValidationError("--clock", "expected a time such as 2026-01-01T12:00:00Z");
        options.Clock = *time;
    };

    CLI::App app("Plays Pallowmere from a script, without a window. See docs/playtest.md.", "pallowmere-playtest");
    // The defaults in square brackets are plain help text, so a change to those in Options has to
    // be repeated here.
    app.add_option("--data-dir", options.DataFolder, "Where the game is saved [a temporary folder]")->type_name("DIR");
    app.add_option("--content", options.ContentFolder, "The content to play [the nearest to the program]")
        ->type_name("DIR");
    app.add_option("--seed", options.Seed, "Decides all that is random [1]")->type_name("N");
    app.add_option_function<std::string>("--clock", setClock, "The wall clock at the start [2026-01-01T12:00:00Z]")
        ->type_name("TIME");
    app.add_flag("--ads", options.HasAds, "Have ads, whose videos play to their end");
    app.add_flag("--verbose", isVerbose, "Also log each script line and what the device services are asked to do");
    app.add_flag("--strict", isStrict, "Also fail on an error that the game logged and recovered from");
    app.add_option("SCRIPT", script, "The script's file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    if (isVerbose) engine::Log::SetLevel(engine::LogLevel::Debug);
    Play(options, script, isStrict);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
