/*
 * Checks the saved record's conversion to JSON and back, then the table of sound files. Both
 * halves look for gaps and duplicates by collecting keys, member offsets or addresses in sets and
 * comparing sizes. The reading tests start from a valid played record, spoil one key at a time and
 * expect the other values to survive.
 */
#include "game/data/record.hpp"
#include "game/data/sounds.hpp"

#include <gtest/gtest.h>
#include <set>

using namespace vesk::game;

TEST(Record, InitialValuesHaveEveryKeyOnce)
{
    const Json j = toJson(Record{});
    // 111 single numbers and the two arrays, item and ruler_column_pos, make 113 keys. A new field
    // changes this count and the size asserted below.
    ASSERT_EQ(j.size(), 113u);
    for (const auto& [key, value] : j.items()) {
        if (key == "item")
            EXPECT_EQ(value, Json(std::vector<int>(45, 0)));
        else if (key == "ruler_column_pos")
            EXPECT_EQ(value, Json::parse("[2, 8, 14, 20, 26]"));
        else
            EXPECT_EQ(value, key == "tikudenki_num" ? 1 : 0) << key;
    }
    // Each member of the record is named by exactly one entry of the list.
    std::set<std::size_t> offsets;
    const Record r;
    for (const auto& f : recordFields())
        std::visit(
            [&](const auto& field) {
                // Two entries naming the same member would give the same byte offset and collapse
                // in the set, leaving it smaller than the list.
                offsets.insert(reinterpret_cast<const char*>(&(r.*field.member)) -
                               reinterpret_cast<const char*>(&r));
            },
            f.value);
    EXPECT_EQ(offsets.size(), recordFields().size());
    static_assert(sizeof(Record) == (45 + 5 + 111) * sizeof(int));
}

TEST(Record, PickUpFlagsFollowItemOrder)
{
    Record r;
    r.pickUpFlag(Item::Poker) = 1;
    r.pickUpFlag(Item::CrankWheel) = 1;
    r.pickUpFlag(Item::SackOfSand) = 1;
    EXPECT_EQ(r.item_hikakibou, 1);
    EXPECT_EQ(r.item_handle, 1);
    EXPECT_EQ(r.item_sand_box_suna, 1);
    // State 2 must be stored as it is, not reduced to a flag. The last item is number 45, which is
    // index 44 of the array.
    r.state(Item::SackOfSand) = 2;
    EXPECT_EQ(r.item[44], 2);
}

TEST(Record, ImpossibleValuesFallBackAndTheRestIsKept)
{
    struct Case
    {
        const char* key;
        Json bad;
    } cases[] = {
        {"game_start", "1"},
        {"game_start", 1.5},
        {"game_start", nullptr},
        {"game_start", true},
        {"item", Json(std::vector<int>(44, 1))},
        {"item", Json(std::vector<int>(46, 1))},
        {"item", Json::object()},
        {"item",
         [] {
             // The length is right and one entry is out of range, yet the whole array must fall
             // back: the result is 45 zeros, not 44 ones and a zero.
             Json a(std::vector<int>(45, 1));
             a[3] = 7;
             return a;
         }()},
        {"item",
         [] {
             Json a(std::vector<int>(45, 1));
             a[3] = "1";
             return a;
         }()},
        {"tikudenki_num", 0},
        {"tikudenki_num", 10},
        {"switch2_nim", 8},
        {"main_c_mawasu", -80},
        {"ruler_column_pos", Json::parse("[2, 8, 14, 20]")},
        {"ruler_column_pos", Json::parse("[0, 8, 14, 20, 26]")},
        {"ruler_column_pos", Json::parse("[2, 8, 14, 20, 28]")},
        {"ruler_column_pos", Json::parse("[2, 14, 8, 20, 26]")},
        {"ruler_column_pos", Json::parse("[2, 8, 8, 20, 26]")},
    };
    // Each key spoiled by a case holds a valid value here that differs from its initial one, so a
    // fallback can be told from a value that was kept. The ruler's 1 and 27 are accepted, next to
    // the 0 and 28 refused above.
    Record played;
    played.item.fill(1);
    played.tikudenki_num = 5;
    played.switch2_nim = 3;
    played.main_c_mawasu = 40;
    played.ruler_column_pos = {1, 3, 5, 7, 27};
    played.game_start = 1;
    played.last_key = 1;
    const Record initial;
    for (const auto& c : cases) {
        Json j = toJson(played);
        j[c.key] = c.bad;
        std::vector<std::string> fellBack;
        const Record read = recordFromJson(j, &fellBack);
        // The list must hold the spoiled key and nothing else, so a value wrongly refused
        // elsewhere in the record also fails the case.
        EXPECT_EQ(fellBack, std::vector<std::string>{c.key}) << c.key << " = " << c.bad.dump();
        // Only that field took its initial value.
        Json expected = toJson(played);
        expected[c.key] = toJson(initial)[c.key];
        EXPECT_EQ(toJson(read), expected) << c.key << " = " << c.bad.dump();
    }

    // An absent key takes its initial value just as an impossible one does, and its neighbours are
    // kept.
    Json missing = toJson(played);
    missing.erase("last_key");
    EXPECT_EQ(recordFromJson(missing).last_key, 0);
    EXPECT_EQ(recordFromJson(missing).tikudenki_num, 5);

    for (const Json& notAnObject : {Json::parse("[1, 2]"), Json(5), Json("text"), Json()})
        EXPECT_EQ(recordFromJson(notAnObject), initial);
}

TEST(SoundBank, EveryHandleHasOneRowAndItsFile)
{
    std::map<std::string, std::string> fileOf;
    Sounds sounds;
    for (const auto& s : soundFiles())
        fileOf[std::string(s.handle)] = soundPath(s);
    // The size is compared before the lookups below, because operator[] would add an entry for an
    // absent handle. Handles may share a file, so it is the handles that are counted, not the
    // paths.
    EXPECT_EQ(fileOf.size(), 135u);
    EXPECT_EQ(fileOf["floor2_sound"], fileOf["sub_c_kaiga_sound"]);
    EXPECT_EQ(fileOf["gentouki_tyotto_sound"], fileOf["sub_c_kaiga2_sound"]);
    EXPECT_EQ(fileOf["end_sound"], "sound/xxx.mp3");
    EXPECT_EQ(fileOf["wood_move2_sound"], "sound/wood_move2.wav");
    // Each row loads into its own member.
    std::set<const vesk::engine::Sound*> members;
    // Two rows loading into one member would add the same address twice and bring the set below
    // 135.
    for (const auto& s : soundFiles())
        members.insert(&(sounds.*s.member));
    EXPECT_EQ(members.size(), 135u);
}
