// A save that fails at any step of its write: the old record stays whole, the console says so
// once, and the game goes on and saves again once the disk lets it.
#include "../engine/fakes.hpp"
#include "../platform/failing_calls.hpp"
#include "game/data/record.hpp"
#include "game/game.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vesk;
using namespace vesk::game;
using vesk::testing::FailingCalls;

TEST(WriteFailures, TheOldRecordStaysAndTheGameGoesOn)
{
    for (const auto step :
         {FailingCalls::Open, FailingCalls::Write, FailingCalls::ShortThenFail, FailingCalls::Sync,
          FailingCalls::Close, FailingCalls::Rename, FailingCalls::FolderSync}) {
        SCOPED_TRACE(step);
        std::string pattern = (std::filesystem::temp_directory_path() / "vesk-test-XXXXXX").string();
        const std::filesystem::path folder = ::mkdtemp(pattern.data());
        FailingCalls failing;
        platform::FileStorage storage(folder / "res", folder / "docs", failing.calls());
        Record r;
        r.game_start = 1;
        r.key_drop = 1;
        const std::string old = toJson(r).dump();
        ASSERT_TRUE(storage.writeDocument(recordFile, old, nullptr));
        ASSERT_TRUE(storage.writeDocument(firstAccessFile, "{}", nullptr));

        vesk::testing::RecordingAudio audio;
        vesk::testing::QuietSystem system;
        std::vector<std::string> console;
        engine::Engine e(
            {audio, storage, system, nullptr, nullptr, [&](const std::string& l) { console.push_back(l); }});
        Game game(e);
        const auto waitMs = [&](double ms) {
            for (double t = 0; t < ms; t += engine::Engine::frameMs)
                e.frame();
        };
        const auto tap = [&](double x, double y) {
            e.touch({1, engine::Phase::Began, {x, y}});
            e.frame();
            e.touch({1, engine::Phase::Ended, {x, y}});
            e.frame();
        };
        waitMs(2500);
        tap(110, 240); // Continue, then past the opening
        waitMs(2000);
        tap(340, 230);
        waitMs(1000);
        ASSERT_EQ(e.scenes().current(), "scene.vesk.main_a");
        auto live = game.context().liveRecord();
        ASSERT_TRUE(live);
        live->item_shelf_key = 1;

        console.clear();
        failing.step = step;
        failing.syncs = failing.opens = failing.writes = failing.closes = 0;
        game.context().itemPanelHandler.hide(); // saves
        ASSERT_EQ(console.size(), 1u);
        EXPECT_EQ(console[0].rfind("birdBox: Game_Data", 0), 0u) << console[0];
        const auto onDisk = storage.readDocument(recordFile);
        ASSERT_TRUE(onDisk);
        if (step == FailingCalls::FolderSync) { // in place already: only its durability is in doubt
            EXPECT_EQ(Json::parse(*onDisk).value("item_shelf_key", 0), 1);
        } else {
            EXPECT_EQ(*onDisk, old);
        }

        // The game goes on: a change of view works and saves once the disk is well again.
        failing.step = FailingCalls::None;
        waitMs(1000);
        game.context().itemPanelHandler.hide();
        EXPECT_EQ(std::count_if(console.begin(), console.end(),
                                [](const std::string& l) { return l.rfind("birdBox", 0) == 0; }),
                  1);
        EXPECT_EQ(Json::parse(*storage.readDocument(recordFile)).value("item_shelf_key", 0), 1);
        std::filesystem::remove_all(folder);
    }
}
