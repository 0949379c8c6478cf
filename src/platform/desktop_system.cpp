/*
 * Starts the opener as a child process and keeps its pid until a later call or the destructor
 * collects it.
 */
#include "desktop_system.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vesk::platform {

DesktopSystem::~DesktopSystem()
{
    reap(false);
}

void DesktopSystem::reap(bool wait)
{
    // Under WNOHANG, 0 means still running and keeps the entry; a collected pid or an error (-1)
    // drops it.
    std::erase_if(children_, [wait](pid_t pid) { return ::waitpid(pid, nullptr, wait ? 0 : WNOHANG) != 0; });
}

// Bytes are compared unsigned, so UTF-8 such as 0xC3 passes as 195, not -61.
void DesktopSystem::openAddress(const std::string& url)
{
    reap(false);
    // A leading dash would be read as an option of the opener.
    if (url.empty() || url.front() == '-' ||
        std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        console_.line("not opening a malformed address");
        return;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (const int err = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        console_.line("cannot open " + url + ": " + std::strerror(err));
        return;
    }
    children_.push_back(pid);
}

// The idle timer here is the desktop's screen saver.
void DesktopSystem::setIdleTimer(bool enabled)
{
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace vesk::platform
