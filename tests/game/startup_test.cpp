/*
 * Builds a Game on memory storage, or in one case on a real directory, and checks what start-up
 * leaves behind: the stored record, the stage order, the sound channels and the input hooks. The
 * file work is done while the Game is being built, so stored documents must be set before that.
 * The opening scene needs frames to arrive, and the loading cover is gone by 2000 ms of game time.
 * Each engine is declared before its Game so that it outlives it.
 */
#include "../engine/fakes.hpp"
#include "game/game.hpp"
#include "game/shell/startup.hpp"
#include "platform/file_storage.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vesk;
using namespace vesk::game;
using engine::ObjectPtr;
using engine::Phase;
using vesk::testing::TestEngine;

namespace {

// Returned as text, since the tests put it into storage as the raw document and also cut it short
// to get a broken one.
std::string underWay()
{
    Record r;
    r.game_start = 1;
    r.state(Item::Poker) = 1;
    return toJson(r).dump();
}

} // namespace

TEST(StartUp, FirstLaunchWritesBothFilesWithTheInitialRecord)
{
    TestEngine t;
    Game game(t.engine);
    ASSERT_EQ(t.storage.documents.count("isFirstAccess"), 1u);
    EXPECT_EQ(Json::parse(t.storage.documents["isFirstAccess"]), Json::object());
    const Json record = Json::parse(t.storage.documents.at("Game_Data"));
    // Pins the number of keys in the saved record; a key added to or taken from Record needs this
    // count changed.
    EXPECT_EQ(record.size(), 113u);
    EXPECT_EQ(record, toJson(Record{}));
    EXPECT_EQ(t.storage.documents.count("Game_Data.bak"), 0u); // nothing to keep
}

TEST(StartUp, ResetKeepsTheOldRecordAsBak)
{
    struct Case
    {
        const char* name;
        // nullopt leaves the marker file out altogether, which is a different case from a marker
        // that can't be parsed.
        std::optional<std::string> marker;
        std::string record;
        bool reset;
    } cases[] = {
        {"valid, with marker", "{}", underWay(), false},
        {"marker missing", std::nullopt, underWay(), true},
        {"marker broken", "{", underWay(), true},
        {"record empty", "{}", "{}", true},
        {"record not an object", "{}", "[1, 2]", true},
        {"record cut short", "{}", underWay().substr(0, 40), true},
    };
    for (const auto& c : cases) {
        TestEngine t;
        if (c.marker)
            t.storage.documents["isFirstAccess"] = *c.marker;
        t.storage.documents["Game_Data"] = c.record;
        // The whole set of documents is copied, so a start with valid files must not change, add
        // or remove a single one, a .bak included.
        const auto before = t.storage.documents;
        Game game(t.engine);
        if (!c.reset) {
            EXPECT_EQ(t.storage.documents, before) << c.name;
            continue;
        }
        // The backup is the old text exactly as it was, even when it is not valid JSON.
        EXPECT_EQ(t.storage.documents["Game_Data.bak"], c.record) << c.name;
        EXPECT_EQ(Json::parse(t.storage.documents["Game_Data"]), toJson(Record{})) << c.name;
        EXPECT_EQ(t.storage.documents.count("isFirstAccess"), 1u) << c.name;
    }
}

TEST(StartUp, FailedWriteKeepsTheOldFileAndTheGameGoesOn)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs that overlap from sharing a directory, and remove_all clears
    // what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("vesk-startup-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string old = underWay();
    std::ofstream(dir / "Game_Data") << old;
    // The new record can't be written beside the old one.
    fs::create_directory(dir / "Game_Data.tmp");

    platform::FileStorage storage(dir, dir);
    vesk::testing::RecordingAudio audio;
    vesk::testing::QuietSystem system;
    std::vector<std::string> console;
    engine::Engine e(
        {audio, storage, system, nullptr, nullptr, [&](const std::string& l) { console.push_back(l); }});
    Game game(e); // isFirstAccess is missing: start-up resets the record

    // The write to the .tmp name fails because a directory has it, so the old record stays under
    // its own name. The backup was made all the same.
    EXPECT_EQ(storage.readDocument("Game_Data"), old);
    EXPECT_EQ(storage.readDocument("Game_Data.bak"), old);
    // Either wording is accepted, but the failure must be reported exactly once.
    EXPECT_EQ(std::count_if(console.begin(), console.end(),
                            [](const std::string& l) {
                                return l.find("Game_Data was not written") == 0 ||
                                       l.find("birdBox: Game_Data") == 0;
                            }),
              1);
    for (int i = 0; i < 20; ++i)
        e.frame();
    EXPECT_EQ(e.scenes().current(), openingScene);
    fs::remove_all(dir);
}

TEST(StartUp, StageIsStackedInItsOrder)
{
    TestEngine t;
    Game game(t.engine);
    Context& c = game.context();
    // Listed from the bottom of the stage to the top, the order in which child(i) counts.
    const std::vector<ObjectPtr> expected = {
        c.no_click,     c.itemText,      c.baseBackGround, t.engine.sceneLayerPtr(),
        c.chimneySmoke, c.chimneySmoke2, c.chimneySmoke3,  c.chimneySmoke5,
        c.back2,        c.no_light_back, c.light_back,     c.under_b,
        c.leftButton,   c.gameTextBack,  c.gameTextZone,   c.backToOpeningButton,
        c.pillar,       c.nowLoading,    c.spinner};
    auto& stage = t.engine.stage();
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(stage.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(stage.child(i), expected[i]) << "at " << i;
    EXPECT_EQ(stage.findByName("pillar"), c.pillar);
    EXPECT_EQ(stage.findById("backButton"), c.backToOpeningButton);

    // What shows at the end of start-up: the black base, the pillars, the loading cover, the spinner.
    for (const ObjectPtr& hidden :
         {c.no_click, ObjectPtr(c.itemText), c.chimneySmoke5, ObjectPtr(c.back2), ObjectPtr(c.under_b),
          ObjectPtr(c.leftButton), ObjectPtr(c.gameTextZone), ObjectPtr(c.backToOpeningButton)})
        EXPECT_EQ(hidden->alpha(), 0);
    EXPECT_EQ(c.nowLoading->alpha(), 1);
    EXPECT_EQ(c.spinner->alpha(), 1);

    // Channels are numbered from 1, so the last one is 32.
    for (int ch = 1; ch <= 32; ++ch)
        EXPECT_EQ(t.engine.audio().volume(ch), 1);
    EXPECT_EQ(c.sChannel.front(), 1);
    EXPECT_EQ(c.sChannel.back(), 32);
    EXPECT_EQ(c.sounds.wood_sound.path, "sound/wood.wav");
    EXPECT_EQ(c.sounds.a_wood3_switch_sound.path, "sound/a_wood4.wav");
    EXPECT_TRUE(c.isSE && c.isBGM);
    EXPECT_EQ(c.lang, "ja");
}

TEST(StartUp, TouchDuringLoadingReachesNothing)
{
    TestEngine t;
    Game game(t.engine);
    Context& c = game.context();
    int reached = 0;
    auto underneath = t.engine.sceneLayer().add<engine::Button>("img/sikaku.png", "", 480, 320);
    underneath->setPosition(240, 160);
    // Adds 1 for a release and 0 for any other phase, so one full tap counts once.
    underneath->onEvent([&](const engine::ButtonEvent& e) { reached += e.phase == Phase::Ended; });

    for (double at : {0.0, 600.0, 1850.0}) {
        // The times are absolute. The taps themselves move the clock on, so only the remaining
        // difference is waited for.
        t.waitMs(at - t.engine.now());
        t.tap(20, 300); // where the menu button sits, invisible
        t.tap(240, 160);
    }
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(c.isViewMunu);
    EXPECT_EQ(t.engine.scenes().current(), openingScene);

    t.waitMs(2000 - t.engine.now());
    EXPECT_EQ(c.nowLoading, nullptr);
    EXPECT_EQ(c.spinner->alpha(), 0);
    t.tap(240, 160); // through the stopped spinner's cover
    // The same tap that was swallowed three times now arrives, which shows that the cover had held
    // it back and not a badly placed button.
    EXPECT_EQ(reached, 1);
}

TEST(StartUp, BackKeyIsSwallowedOtherKeysPass)
{
    TestEngine t;
    Game game(t.engine);
    t.waitMs(600);
    using K = engine::KeyEvent;
    // A release is swallowed only if its press was. This one has no press before it, so it passes.
    EXPECT_FALSE(t.engine.key({K::Phase::Up, "back"})); // a release with no press
    EXPECT_TRUE(t.engine.key({K::Phase::Down, "back"}));
    EXPECT_TRUE(t.engine.key({K::Phase::Up, "back"}));
    EXPECT_FALSE(t.engine.key({K::Phase::Down, "volumeUp"}));
    EXPECT_EQ(t.engine.scenes().current(), openingScene);
}

TEST(StartUp, ArrowsPassEveryEventToTheirHook)
{
    TestEngine t;
    Game game(t.engine);
    Context& c = game.context();
    std::vector<Phase> seen;
    // The hook is set after the Game is built, so the button has to look it up at each event.
    c.leftLsn_in_scene = [&](const engine::ButtonEvent& e) { seen.push_back(e.phase); };
    t.waitMs(2000);
    t.tap(20, 190);
    EXPECT_TRUE(seen.empty()); // at alpha 0 it takes nothing
    c.leftButton->setAlpha(0.8);
    t.tap(20, 190);
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    // One line is logged per event, so a press and a release make two.
    EXPECT_EQ(std::count(t.console.begin(), t.console.end(), "LeftListener"), 2);
}

TEST(ItemPanel, ViewAndHideWriteTheLiveRecordOnceBuilt)
{
    TestEngine t;
    Game game(t.engine);
    Context& c = game.context();
    // With the document gone, its presence later proves a write.
    t.storage.documents.erase("Game_Data");
    c.itemPanelHandler.hide(); // no panel yet: nothing
    EXPECT_EQ(t.storage.documents.count("Game_Data"), 0u);

    auto live = std::make_shared<Record>();
    t.engine.stage().insert(c.itemPanelHandler.build(live));
    live->state(Item::Wrench) = 1;
    // Opening the panel saves the whole record and not just the items passed in. Closing it does
    // so again, which is why game_start, changed in between, must turn up in the file.
    c.itemPanelHandler.view(live->item);
    EXPECT_TRUE(c.itemPanelHandler.isOpen());
    EXPECT_EQ(recordFromJson(Json::parse(t.storage.documents.at("Game_Data"))), *live);
    live->game_start = 1;
    c.itemPanelHandler.hide();
    EXPECT_FALSE(c.itemPanelHandler.isOpen());
    EXPECT_EQ(recordFromJson(Json::parse(t.storage.documents.at("Game_Data"))), *live);
    // The same object, not an equal copy: changes made through live are seen by the context too.
    EXPECT_EQ(c.liveRecord(), live);
}

TEST(StartUp, TwoGamesRunSideBySide)
{
    TestEngine a, b;
    Game first(a.engine), second(b.engine);
    // Opens the menu in the first game only. The second engine is given no frames at all, so its
    // game must have no current scene yet, and any state shared between the two would show here.
    first.context().viewGroup.view();
    EXPECT_TRUE(first.context().isViewMunu);
    EXPECT_FALSE(second.context().isViewMunu);
    a.waitMs(600);
    EXPECT_EQ(a.engine.scenes().current(), openingScene);
    EXPECT_EQ(b.engine.scenes().current(), "");
}
