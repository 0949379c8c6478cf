#pragma once

#include "platform/file_storage.hpp"

#include <algorithm>
#include <cerrno>

namespace vesk::testing {

using platform::WriteCalls;

// Calls that fail at one step of a write, with the rest real; counts which calls were made.
struct FailingCalls
{
    enum Step
    {
        None,
        Open,
        Write,
        ShortThenFull, // short writes that add up to the whole
        ShortThenFail, // a short write, then no room for the rest
        StuckWrite,    // a write that takes nothing
        Sync,
        Close,
        Rename,
        FolderOpen,
        FolderSync
    } step = None;
    int syncs = 0, opens = 0, writes = 0, closes = 0;
    int opened = 0; // descriptors handed out, each to be closed once

    WriteCalls calls()
    {
        WriteCalls real = WriteCalls::system();
        WriteCalls c = real;
        c.open = [this, real](const char* p, int flags, mode_t mode) {
            const bool folder = ++opens == 2;
            if ((step == Open && !folder) || (step == FolderOpen && folder))
                return errno = EACCES, -1;
            const int fd = real.open(p, flags, mode);
            opened += fd >= 0;
            return fd;
        };
        c.write = [this, real](int fd, const void* data, std::size_t size) -> ssize_t {
            ++writes;
            if (step == Write)
                return errno = ENOSPC, -1;
            if (step == StuckWrite)
                return 0;
            if (step == ShortThenFail && writes > 1)
                return errno = ENOSPC, -1;
            if (step == ShortThenFull || step == ShortThenFail)
                return real.write(fd, data, std::min<std::size_t>(size, 3));
            return real.write(fd, data, size);
        };
        c.sync = [this, real](int fd) {
            const bool folder = ++syncs == 2;
            if ((step == Sync && !folder) || (step == FolderSync && folder))
                return errno = EIO, -1;
            return real.sync(fd);
        };
        c.close = [this, real](int fd) {
            ++closes;
            const int r = real.close(fd);
            return step == Close && closes == 1 ? (errno = EIO, -1) : r;
        };
        c.rename = [this, real](const char* from, const char* to) {
            return step == Rename ? (errno = EXDEV, -1) : real.rename(from, to);
        };
        return c;
    }
};

} // namespace vesk::testing
