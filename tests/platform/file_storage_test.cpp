/*
 * Exercises document writes, name checks and resource lookup on real files, with a temporary
 * folder for every test. Failures are provoked in three ways: a process-wide file size limit, a
 * folder standing where the document should go, and system calls replaced by failing ones. After a
 * failed write the tests look at the returned flag, the reason given, what the document's place
 * holds and the folder listing, where a leftover temporary would show up as an extra name.
 */
#include "failing_calls.hpp"
#include "platform/file_storage.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;
using vesk::testing::FailingCalls;

struct TempDir
{
    fs::path path;
    TempDir()
    {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer rather than a
        // temporary's c_str().
        std::string pattern = (fs::temp_directory_path() / "vesk-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path, ec);
    }
};

std::vector<std::string> names(const fs::path& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order. Sorting is by byte, so "Game_Data" comes before
    // "backup".
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FileStorage, WritesReplaceWholeAndLeaveNoTemporary)
{
    TempDir dir;
    FileStorage s(dir.path / "res", dir.path / "docs");
    std::string error;
    ASSERT_TRUE(s.writeDocument("Game_Data", R"({"a":1})", &error)) << error;
    ASSERT_TRUE(s.writeDocument("Game_Data", "{}", &error)) << error;
    EXPECT_EQ(s.readDocument("Game_Data").value(), "{}");
    ASSERT_TRUE(s.copyDocument("Game_Data", "backup", &error)) << error;
    EXPECT_EQ(names(dir.path / "docs"), (std::vector<std::string>{"Game_Data", "backup"}));
}

TEST(FileStorage, AWriteOfWhatIsThereLeavesTheFileAlone)
{
    TempDir dir;
    FileStorage s(dir.path / "res", dir.path / "docs");
    const fs::path file = dir.path / "docs" / "Game_Data";
    ASSERT_TRUE(s.writeDocument("Game_Data", R"({"a":1})", nullptr));
    struct stat before
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_TRUE(s.writeDocument("Game_Data", R"({"a":1})", nullptr));
    struct stat same
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &same), 0);
    // A file swapped in by rename would bring its own inode number, so an equal one shows the file
    // wasn't replaced.
    EXPECT_EQ(same.st_ino, before.st_ino);
    // The same size with other bytes is still written.
    ASSERT_TRUE(s.writeDocument("Game_Data", R"({"a":2})", nullptr));
    EXPECT_EQ(s.readDocument("Game_Data").value(), R"({"a":2})");
}

TEST(FileStorage, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    TempDir dir;
    FileStorage s(dir.path / "res", dir.path / "docs");
    ASSERT_TRUE(s.writeDocument("Game_Data", "old", nullptr));
    // A file size limit makes the write fail halfway, as a full disk would, even for root.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again. Of the 4096 bytes, at most 1024 fit.
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    // The result is kept and checked later: a fatal assertion here would return with the limit and
    // signal setting still in force.
    const bool written = s.writeDocument("Game_Data", std::string(4096, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Game_Data"), std::string::npos) << error;
    EXPECT_EQ(s.readDocument("Game_Data").value(), "old");
    EXPECT_EQ(names(dir.path / "docs"), std::vector<std::string>{"Game_Data"});
}

TEST(FileStorage, AWriteThatCantBeSwappedInLeavesNoTemporary)
{
    // A folder in the document's place: the new content is written, but the swap fails.
    TempDir dir;
    FileStorage s(dir.path / "res", dir.path / "docs");
    fs::create_directories(dir.path / "docs" / "Game_Data" / "inside");
    std::string error;
    EXPECT_FALSE(s.writeDocument("Game_Data", "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir.path / "docs" / "Game_Data" / "inside"));
    EXPECT_EQ(names(dir.path / "docs"), std::vector<std::string>{"Game_Data"});
}

TEST(FileStorage, AFailureAtAnyStepOfAWriteKeepsTheOldFileWhole)
{
    // These 29 bytes need at least ten writes when ShortThenFull takes 3 at a time.
    const std::string fresh = R"({"game_start":1,"key_drop":1})";
    struct Case
    {
        FailingCalls::Step step;
        // Null means the error must stay empty. A reason can also come with success: in the two
        // folder cases the new content is already in place.
        const char* reasonHas;
        bool replaced;
    } cases[] = {
        {FailingCalls::Open, "cannot create", false},
        {FailingCalls::Write, "No space left", false},
        {FailingCalls::ShortThenFull, nullptr, true},
        {FailingCalls::ShortThenFail, "No space left", false},
        {FailingCalls::StuckWrite, "cannot write", false},
        {FailingCalls::Sync, "cannot sync", false},
        {FailingCalls::Close, "cannot close", false},
        {FailingCalls::Rename, "cannot replace", false},
        {FailingCalls::FolderOpen, "not outlast", true},
        {FailingCalls::FolderSync, "not outlast", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        TempDir dir;
        // Seeded through the real calls, so the counters start at zero for the write under test;
        // FailingCalls takes the second open or sync to be the folder's.
        ASSERT_TRUE(
            FileStorage(dir.path / "res", dir.path / "docs").writeDocument("Game_Data", "{}", nullptr));
        FailingCalls failing;
        failing.step = c.step;
        // The calls hold a pointer to failing, which therefore has to outlive the storage.
        FileStorage s(dir.path / "res", dir.path / "docs", failing.calls());
        std::string error;
        const bool written = s.writeDocument("Game_Data", fresh, &error);
        EXPECT_EQ(written, c.replaced);
        if (c.reasonHas)
            EXPECT_NE(error.find(c.reasonHas), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        EXPECT_EQ(s.readDocument("Game_Data").value(), c.replaced ? fresh : "{}");
        EXPECT_EQ(names(dir.path / "docs"), std::vector<std::string>{"Game_Data"});
        EXPECT_EQ(failing.opened, failing.closes) << "a descriptor leaks";
    }
}

TEST(FileStorage, NamesCantLeaveTheirFolder)
{
    TempDir dir;
    fs::create_directories(dir.path / "res");
    // A real file just outside res, so refusing "../secret" as a resource can't be put down to a
    // missing file.
    std::ofstream(dir.path / "secret") << "x";
    FileStorage s(dir.path / "res", dir.path / "docs");
    for (const char* bad : {"../secret", "/etc/passwd", "", "a/../../secret"}) {
        EXPECT_FALSE(s.readResource(bad)) << bad;
        EXPECT_FALSE(s.readDocument(bad)) << bad;
        EXPECT_FALSE(s.writeDocument(bad, "x", nullptr)) << bad;
    }
}

TEST(FileStorage, InstalledGameFindsItsAssetsBesideItsPrefix)
{
    TempDir dir;
    fs::create_directories(dir.path / "bin");
    fs::create_directories(dir.path / "share" / "vesk");
    std::ofstream(dir.path / "bin" / "vesk") << "";
    // The expected path is canonical because the temporary folder may itself be reached through a
    // symlink.
    EXPECT_EQ(findResources(dir.path / "bin" / "vesk"), fs::weakly_canonical(dir.path / "share" / "vesk"));
}

} // namespace
} // namespace vesk::platform
