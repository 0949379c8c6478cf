// vesk-replay: runs the real game with no window and no sound device, on the game clock and as
// fast as it can, from a script of one command a line.
#include "runner.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace vesk;
using replay::ScriptError;
using replay::World;

namespace {

// Both optional members mean something when empty: with no `documents` the saves go to a temporary
// folder, and with no `script` the commands come from standard input.
struct Options
{
    std::optional<fs::path> documents;
    int width = 960;
    int height = 640;
    std::optional<fs::path> script;
};

// Returns 2, so that a caller can tell a bad command line or an unreadable script file from a
// script that failed, which ends with 1.
int usage(const std::string& why)
{
    std::cerr << "vesk-replay: " << why << "\n"
              << "usage: vesk-replay [--documents DIR] [--size WxH] [SCRIPT]\n";
    return 2;
}

// On a bad command line the result is empty and `error` holds the reason for usage() to print.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--documents" || arg == "--size") {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // Stepping i here consumes the value, so a folder whose name starts with a dash isn't
            // read as an option.
            const std::string value = argv[++i];
            if (arg == "--documents") {
                o.documents = value;
                continue;
            }
            if (!replay::parseSize(value, o.width, o.height)) {
                error = "--size takes WxH, such as 960x640";
                return std::nullopt;
            }
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (!o.script) {
            // A lone `-` stands for standard input: it leaves `script` empty, which is what main
            // tests.
            if (arg != "-")
                o.script = arg;
        } else {
            error = "only one script";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = parseOptions(argc, argv, error);
    if (!options)
        return usage(error);

    std::ifstream scriptFile;
    if (options->script) {
        scriptFile.open(*options->script);
        if (!scriptFile)
            return usage("cannot read " + options->script->string());
    }
    std::istream& script = options->script ? static_cast<std::istream&>(scriptFile) : std::cin;

    // Declared before the storage and the World, so it is destroyed after them and the folder is
    // still there while they shut down.
    std::optional<replay::TemporaryFolder> temporary;
    if (!options->documents)
        temporary.emplace();
    std::error_code ec;
    // The link names the running binary however it was launched; argv[0] stands in when the link
    // can't be read.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    platform::FileStorage storage(platform::findResources(ec ? fs::path(argv[0]) : executable),
                                  options->documents ? *options->documents : temporary->path());
    platform::SilentAudio audio(storage);
    replay::ReplaySystem system;

    // The game starts up, and reads its saves, only at the first command that isn't `save` or
    // `size`, so that those two can prepare what it starts from.
    int width = options->width, height = options->height;
    bool saved = false;
    std::unique_ptr<World> world;
    std::string line;
    // Blank and comment lines count too, so the number in an error is the line's place in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            std::istringstream in(line.substr(0, line.find('#')));
            std::string command;
            if (!(in >> command))
                continue;
            if (command == "save" || command == "size") {
                if (world)
                    throw ScriptError(command + " comes before every other command");
                std::string value;
                // Takes the rest of the line rather than one word, so JSON with spaces in it stays
                // whole.
                std::getline(in >> std::ws, value);
                if (command == "size") {
                    if (!replay::parseSize(value, width, height))
                        throw ScriptError("size takes WxH, such as 960x640");
                } else {
                    // Each save writes a whole record, so a second would put the first one's keys
                    // back to initial values instead of adding to them.
                    if (saved)
                        throw ScriptError("only one save");
                    replay::save(storage, value);
                    saved = true;
                }
                continue;
            }
            if (!world)
                world = std::make_unique<World>(storage, audio, system, width, height);
            world->run(line);
        } catch (const std::exception& e) {
            std::cerr << "vesk-replay: line " << number << ": " << e.what() << '\n';
            return 1;
        }
    }
    // A script with nothing beyond `save` and `size` still starts the game on what they prepared.
    if (!world)
        world = std::make_unique<World>(storage, audio, system, width, height);
    return 0;
}
