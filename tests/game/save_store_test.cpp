/*
 * Exercises the document store against the test engine's in-memory documents, which the tests also
 * read and edit directly to see what was really written. Values are addressed by a path whose
 * parts are separated by an exclamation mark, with array positions counted from 1. Reading is
 * lenient and gives nothing or the enclosing table, whereas saving throws for a document, key or
 * element that doesn't exist.
 */
#include "../engine/fakes.hpp"
#include "game/data/record.hpp"
#include "game/data/save_store.hpp"

#include <gtest/gtest.h>

using namespace vesk::game;
using vesk::testing::TestEngine;

namespace {

struct Store
{
    TestEngine t;
    // Must stay below the engine: members are built in the order declared, and the box takes its
    // storage and console from it.
    BirdBox box{t.engine.storage(), t.engine.console()};
    Store() { initSaveDataT::Game_DataInit(box); }
    Json file() { return Json::parse(t.storage.documents.at("Game_Data")); }
};

// Returns an empty string when nothing is thrown, so a call that wrongly succeeds fails the
// comparison with its text. Other exception types pass through.
std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SaveStoreError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(SaveStore, GetValueByKeyPath)
{
    Store s;
    const Json items = Json(std::vector<int>(45, 0));
    // What a failed step gives depends on its depth: an unknown first part gives nothing, an
    // unknown second part gives the whole table, and a third part that can't be followed gives
    // nothing again. So item!46 reads as all 45 entries, not as an error.
    struct Case
    {
        const char* path;
        std::optional<Json> expected;
    } cases[] = {
        {"item!3", 0},
        {"tikudenki_num", 1},
        {"game_start!x", 0}, // not a table: the rest is ignored
        {"item!0", items},   // a part beginning with 0 is a text key: no such entry
        {"item!x", items},
        {"item!46", items},
        {"item!3x", items}, // not a number as a whole
        {"ruler_column_pos!2", 8},
        {"no_such_key", std::nullopt},
        {"item!3!1", std::nullopt}, // the entry is not a table
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.box.getValue("Game_Data", c.path), c.expected) << c.path;

    s.t.storage.documents["Nested"] = R"({"a": {"b": {"c!d": 5, "e": [7, 8]}}})";
    // The path splits into a, b and c!d; the third part keeps its own separator and matches the
    // key as written.
    EXPECT_EQ(s.box.getValue("Nested", "a!b!c!d"), Json(5)); // only two separators split
    EXPECT_EQ(s.box.getValue("Nested", "a!b!e"), Json::parse("[7, 8]"));
    EXPECT_EQ(s.box.getValue("Nested", "a!b!zz"), std::nullopt);
}

TEST(SaveStore, MissingOrBrokenFileReadsAsNothingAndCreatesNothing)
{
    TestEngine t;
    BirdBox box(t.engine.storage(), t.engine.console());
    EXPECT_EQ(box.getValue("Game_Data"), std::nullopt);
    // Counted rather than looked up with operator[], which would itself create the document.
    EXPECT_EQ(t.storage.documents.count("Game_Data"), 0u);
    t.storage.documents["Game_Data"] = R"({"item": [0, 0)"; // cut short
    EXPECT_EQ(box.getValue("Game_Data"), std::nullopt);
    EXPECT_EQ(box.getValue("Game_Data", "item"), std::nullopt);
}

TEST(SaveStore, ArgumentErrorsHaveTheirFixedTexts)
{
    Store s;
    EXPECT_EQ(errorOf([&] { s.box.getValue(std::nullopt); }), "birdBox.getValue: No Parameter!!");
    EXPECT_EQ(errorOf([&] { s.box.setFile("Game_Data", std::nullopt); }), "birdBox: No Parameter!!");
    EXPECT_EQ(errorOf([&] { s.box.setFile(std::nullopt, Json::object()); }), "birdBox: No Parameter!!");
    EXPECT_EQ(errorOf([&] { s.box.setFile("Game_Data", Json(5)); }), "birdBox: Parameter is no Table data!!");
    EXPECT_EQ(errorOf([&] { s.box.save("Game_Data", std::nullopt, Json(1)); }),
              "birdBox.save:Error fileName:Game_Data rawKey nil rawValue 1");
    EXPECT_EQ(errorOf([&] { s.box.save("Nothing", "a", Json(1)); }), "birdBox.save: Nothing is not Found!!");
    EXPECT_EQ(errorOf([&] { s.box.save("Game_Data", "no_such_key", Json(1)); }),
              "birdBox.save: Key is Nothing!");
    // The same path reads as the whole table in getValue; save refuses it instead of overwriting
    // that table.
    EXPECT_EQ(errorOf([&] { s.box.save("Game_Data", "item!46", Json(1)); }), "birdBox.save: element is nil");
    // Nothing was changed by the refused calls.
    EXPECT_EQ(s.file(), toJson(Record{}));
}

TEST(SaveStore, SaveReplacesOnlyWhatExists)
{
    Store s;
    s.box.save("Game_Data", "game_start", Json(1));
    s.box.save("Game_Data", "item!45", Json(1));
    EXPECT_EQ(s.file()["game_start"], 1);
    EXPECT_EQ(s.file()["item"][44], 1);

    const std::string before = s.t.storage.documents["Game_Data"];
    // This refusal is silent, unlike those that throw, so only the unchanged text shows it.
    s.box.save("Game_Data", "item", Json(5)); // a table is never replaced by a plain value
    EXPECT_EQ(s.t.storage.documents["Game_Data"], before);

    // The length isn't compared: two entries replace 45.
    s.box.save("Game_Data", "item", Json::parse("[1, 2]")); // but by a table it is
    EXPECT_EQ(s.file()["item"], Json::parse("[1, 2]"));
}

TEST(SaveStore, WrittenTableReadsBackEqual)
{
    Store s;
    const Json table = {{"a", 1}, {"b", {1, 2, {{"c", 3}}}}};
    // Unlike save, setFile creates a document that wasn't there before.
    s.box.setFile("T", table);
    EXPECT_EQ(s.box.getValue("T"), table);
}
