// Damaged saves: whatever Game_Data holds, start-up says so in one console line and the game
// goes on, field by field where it can and from a kept copy where it can't.
#include "../engine/fakes.hpp"
#include "game/data/record.hpp"
#include "game/game.hpp"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::game;
using vesk::testing::TestEngine;

namespace {

// The good save that the cases damage. Its fields are set to 1 because a field that falls back
// reads 0, so the two can be told apart.
Json underWay()
{
    Record r;
    r.game_start = 1;
    r.state(Item::Poker) = 1;
    r.key_drop = 1;
    return toJson(r);
}

// Replaces one field of the good save and leaves the text valid JSON, so the other fields have to
// survive.
std::string withField(const char* key, const Json& value)
{
    Json j = underWay();
    j[key] = value;
    return j.dump();
}

// Each bracket is closed, so the text is well formed and its depth is the one thing wrong with it.
std::string deeplyNested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

} // namespace

TEST(DamagedSaves, StartUpSaysSoOnceAndTheGameGoesOn)
{
    const std::string whole = underWay().dump();
    struct Case
    {
        const char* name;
        std::string file;
        bool broken;             // nothing usable: reset, with the file kept as Game_Data.bak
        const char* fellBackKey; // else the one field that takes its initial value
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), true, nullptr},
        {"cut to nothing", "", true, nullptr},
        {"garbled bytes", std::string("\x01\xff{\"game_start\":\x00\x02", 18), true, nullptr},
        {"not an object", "[1,2,3]", true, nullptr},
        {"a bare string", "\"Game_Data\"", true, nullptr},
        {"deeply nested", deeplyNested(100000), true, nullptr},
        {"huge and unreadable", std::string(8 << 20, '{'), true, nullptr},
        {"a number as text", withField("key_drop", "1"), false, "key_drop"},
        {"a number out of range", withField("key_drop", 1e300), false, "key_drop"},
        {"a list for a number", withField("key_drop", Json::array({1})), false, "key_drop"},
        {"items cut short", withField("item", Json::array({1, 1})), false, "item"},
        {"items not numbers", withField("item", Json(std::vector<std::string>(45, "x"))), false, "item"},
        {"a huge text for a number", withField("key_drop", std::string(1 << 20, '9')), false, "key_drop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that no console line or document carries over into the
        // next count.
        TestEngine t;
        t.storage.documents["isFirstAccess"] = "{}";
        t.storage.documents["Game_Data"] = c.file;
        Game game(t.engine);
        t.waitMs(2500);
        // Both ways must end in the same scene. The broken save is started anew at y 180, the
        // other continued at y 240.
        if (c.broken) { // a new game: Start, then past the opening
            t.tap(110, 180);
            t.waitMs(4000);
            t.tap(340, 230);
            t.waitMs(4000);
        } else {
            t.tap(110, 240); // Continue
            t.waitMs(2000);
            t.tap(340, 230);
            t.waitMs(1000);
        }

        // Counts over the whole run, so a complaint repeated after start-up would show too.
        const auto saying = std::count_if(t.console.begin(), t.console.end(), [](const std::string& l) {
            return l.find("Game_Data") != std::string::npos;
        });
        EXPECT_EQ(saying, 1) << (t.console.empty() ? "" : t.console.back());
        EXPECT_EQ(t.engine.scenes().current(), "scene.vesk.main_a");
        const auto live = game.context().liveRecord();
        ASSERT_TRUE(live);
        if (c.broken) {
            // The copy must hold the damaged bytes as they were, not a repaired form.
            EXPECT_EQ(t.storage.documents["Game_Data.bak"], c.file);
            EXPECT_EQ(live->key_drop, 0);
        } else {
            EXPECT_EQ(t.storage.documents.count("Game_Data.bak"), 0u);
            // A damaged key_drop reads 0 while Poker keeps its 1; a damaged item list gives
            // key_drop 1 and Poker 0. The key is made a string to compare its letters, not its
            // address, and is null for broken saves, so this belongs in this branch.
            EXPECT_EQ(live->key_drop, std::string(c.fellBackKey) == "key_drop" ? 0 : 1);
            EXPECT_EQ(live->state(Item::Poker), std::string(c.fellBackKey) == "item" ? 0 : 1);
            const auto& line = *std::find_if(t.console.begin(), t.console.end(), [](const std::string& l) {
                return l.find("Game_Data") != std::string::npos;
            });
            // The line has to name the field that was lost, not just the file.
            EXPECT_NE(line.find(c.fellBackKey), std::string::npos) << line;
        }
        // What is written from here on decodes whole.
        game.context().itemPanelHandler.hide();
        // Hiding the panel saves the record. Decoding that save lists each field that had to fall
        // back, so an empty list means that no damage was written back.
        std::vector<std::string> fellBack;
        recordFromJson(Json::parse(t.storage.documents["Game_Data"]), &fellBack);
        EXPECT_TRUE(fellBack.empty());
    }
}
