/*
 * Reads the command line, then builds the program from the bottom up as locals of main: storage,
 * window, sound, system, pages, engine and game. Later objects are handed earlier ones, so the
 * order of declaration matters, and they are destroyed in reverse. App::run then holds control
 * until the window closes.
 */
#include "game/game.hpp"
#include "platform/app.hpp"
#include "platform/desktop_system.hpp"
#include "platform/file_storage.hpp"
#include "platform/mixer_audio.hpp"
#include "platform/web/html_content.hpp"

#include <cstring>
#include <iostream>

using namespace vesk;

namespace {

void usage()
{
    std::cerr << "usage: vesk [--documents DIR] [--trace-input] [--trace-frames]\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path documents;
    platform::AppOptions options;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, --documents has no value to take, fails this test and ends at the
        // usage text with exit code 2.
        if (std::strcmp(argv[i], "--documents") == 0 && i + 1 < argc) {
            documents = argv[++i];
        } else if (std::strcmp(argv[i], "--trace-input") == 0) {
            options.traceInput = true;
        } else if (std::strcmp(argv[i], "--trace-frames") == 0) {
            options.traceFrames = true;
        } else {
            usage();
            return 2;
        }
    }
    if (documents.empty())
        documents = platform::defaultDocuments();

    try {
        platform::FileStorage storage(platform::findResources(argv[0]), documents);
        platform::App app(storage, options);
        const engine::Console console;
        auto audio = platform::openSound(storage, console);
        platform::DesktopSystem system(console);
        platform::HtmlContentFactory pages(storage, &app.measurer());
        engine::Engine engine({*audio, storage, system, &app.measurer(), &pages, {}});
        game::Game game(engine);
        app.run(engine);
    } catch (const platform::StartError& e) {
        // A failed start exits with 1, which sets it apart from a wrong command line.
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
