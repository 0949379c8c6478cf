#include "file_storage.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace vesk::platform {

namespace fs = std::filesystem;

std::optional<std::string> readWhole(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

bool fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

} // namespace

WriteCalls WriteCalls::system()
{
    return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
            [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); }, [](int fd) { return ::close(fd); },
            [](const char* from, const char* to) { return ::rename(from, to); }};
}

FileStorage::FileStorage(fs::path resources, fs::path documents, WriteCalls calls)
    : resources_(std::move(resources)), documents_(std::move(documents)), calls_(std::move(calls))
{
    std::error_code ec;
    fs::create_directories(documents_, ec);
}

fs::path FileStorage::inside(const fs::path& root, const std::string& name)
{
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    return root / relative;
}

std::optional<std::string> FileStorage::readResource(const std::string& path) const
{
    const fs::path p = inside(resources_, path);
    return p.empty() ? std::nullopt : readWhole(p);
}

bool FileStorage::resourceExists(const std::string& path) const
{
    const fs::path p = inside(resources_, path);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::string FileStorage::resourcePath(const std::string& path) const
{
    const fs::path p = inside(resources_, path);
    return p.empty() ? std::string() : p.string();
}

std::optional<std::string> FileStorage::readDocument(const std::string& name) const
{
    const fs::path p = inside(documents_, name);
    return p.empty() ? std::nullopt : readWhole(p);
}

bool FileStorage::documentExists(const std::string& name) const
{
    const fs::path p = inside(documents_, name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool FileStorage::writeDocument(const std::string& name, const std::string& contents, std::string* error)
{
    const fs::path target = inside(documents_, name);
    if (target.empty()) {
        errno = EINVAL;
        return fail(error, "bad file name " + name);
    }
    // Every change of view saves, mostly what is saved already: then the disk is left alone.
    // Only a file of the same size is read to compare, however large a damaged one may be.
    std::error_code sized;
    if (fs::file_size(target, sized) == contents.size() && !sized)
        if (const auto current = readWhole(target); current && *current == contents)
            return true;
    // Write beside the target, make it durable, then swap it in: an interruption at any
    // moment leaves either the old file or the new one.
    const fs::path temporary = target.string() + ".tmp";
    const auto abandon = [&](int fd, const std::string& what) {
        const int saved = errno;
        if (fd >= 0)
            calls_.close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        return fail(error, what);
    };
    const int fd = calls_.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return abandon(-1, "cannot create " + temporary.string());
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t n = calls_.write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0) // no progress: trying again would never end
                errno = EIO;
            return abandon(fd, "cannot write " + temporary.string());
        }
        written += static_cast<std::size_t>(n);
    }
    if (calls_.sync(fd) != 0)
        return abandon(fd, "cannot sync " + temporary.string());
    // A failed close leaves the descriptor undefined: it is not closed twice.
    if (calls_.close(fd) != 0)
        return abandon(-1, "cannot close " + temporary.string());
    if (calls_.rename(temporary.c_str(), target.c_str()) != 0)
        return abandon(-1, "cannot replace " + target.string());
    // The rename itself is durable only once the folder is synced. The new file is in place
    // already, so a failure here loses nothing and is only told.
    const int dir = calls_.open(documents_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    const bool synced = dir >= 0 && calls_.sync(dir) == 0;
    if (!synced && error)
        *error = "the folder " + documents_.string() + " was not synced, so " + name +
                 " may not outlast a power cut: " + std::strerror(errno);
    if (dir >= 0)
        calls_.close(dir);
    return true;
}

bool FileStorage::copyDocument(const std::string& from, const std::string& to, std::string* error)
{
    const auto contents = readDocument(from);
    if (!contents) {
        errno = ENOENT;
        return fail(error, "cannot read " + from);
    }
    return writeDocument(to, *contents, error);
}

fs::path findResources(const fs::path& executable)
{
    std::error_code ec;
    // Started through PATH, argv[0] names no folder: ask the system where the program is.
    fs::path program = executable;
    if (!executable.has_parent_path())
        if (fs::path self = fs::read_symlink("/proc/self/exe", ec); !ec)
            program = self;
    const fs::path here = fs::weakly_canonical(program, ec).parent_path();
#ifdef VESK_SOURCE_ASSETS
    if (fs::is_directory(VESK_SOURCE_ASSETS, ec) && fs::exists(here / "CMakeCache.txt", ec))
        return VESK_SOURCE_ASSETS;
#endif
    // Installed: <prefix>/bin/vesk beside <prefix>/share/vesk.
    fs::path installed = here.parent_path() / "share" / "vesk";
    if (fs::is_directory(installed, ec))
        return installed;
#ifdef VESK_INSTALLED_ASSETS
    if (fs::is_directory(VESK_INSTALLED_ASSETS, ec))
        return VESK_INSTALLED_ASSETS;
#endif
#ifdef VESK_SOURCE_ASSETS
    return VESK_SOURCE_ASSETS;
#else
    return here / "assets";
#endif
}

fs::path defaultDocuments()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "vesk";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "vesk";
    return fs::current_path() / "vesk-documents";
}

} // namespace vesk::platform
