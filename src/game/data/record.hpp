#pragma once

#include "save_store.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vesk::game {

inline constexpr int itemCount = 45;
inline constexpr int rulerColumnCount = 5;

// The items by their numbers, which index the record's `item` array (from 1).
enum class Item
{
    None = 0,
    Poker = 1,
    WoodenBox = 2,
    ShelfKey = 3,
    Wrench = 4,
    HempSack = 5,
    HempRope = 6,
    Shovel = 7,
    HandlePart = 8,
    NeedleAndRope = 9,
    WetCloth = 10,
    Cloth = 11,
    Needle = 12,
    StoneFragment1 = 13,
    StoneFragment2 = 14,
    StoneFragment3 = 15,
    StoneFragment4 = 16,
    OilCan = 17,
    Screwdriver = 18,
    DoorKey = 19,
    NoteFragment1 = 20,
    NoteFragment2 = 21,
    JoinedNotes = 22,
    HandleFitting = 23,
    Hammer = 24,
    BoardAndNails = 25,
    Book = 26,
    Ladder = 27,
    LitCandle = 28,
    Candle = 29,
    EmptyBottle = 30,
    CipherDisk = 31,
    RustyKey = 32,
    Photo = 33,
    PaperScrap = 34,
    Lantern = 35,
    LitLantern = 36,
    CrossBit = 37,
    ScrewdriverGrip = 38,
    Film = 39,
    Telescope = 40,
    CrankWheel = 41,
    BottleOfWater = 42,
    FlatBit = 43,
    FlatScrewdriver = 44,
    SackOfSand = 45
};

constexpr int number(Item i)
{
    return static_cast<int>(i);
}

// The saved record `Game_Data`. Its keys, initial values and valid ranges are the field list
// (recordFields); a default-made record holds the initial values.
struct Record
{
    Record();

    std::array<int, itemCount> item{};
    // Pick-up flags, in item order (the N-th belongs to item N).
    int item_hikakibou{}, item_box{}, item_shelf_key{}, item_wrench{}, item_sand_bag{}, item_himo{},
        item_scoop{}, item_totte{}, item_hari_himo{}, item_nuno_wet{}, item_nuno{}, item_hari{},
        item_stone1{}, item_stone2{}, item_stone3{}, item_stone4{}, item_oiler{}, item_driver{},
        item_door_key{}, item_memo1{}, item_memo2{}, item_memo3{}, item_totte_kanagu{}, item_hammer{},
        item_ita_kugi{}, item_book{}, item_hasigo{}, item_rousoku_fire{}, item_rousoku{}, item_bottle{},
        item_angouban{}, item_soto_key{}, item_picture{}, item_kamikire{}, item_kantera{},
        item_kantera_fire{}, item_driver_saki{}, item_driver_e{}, item_film{}, item_bouenkyou{},
        item_handle{}, item_bottle_water{}, item_minus_driver_saki{}, item_minus_driver{},
        item_sand_box_suna{};
    int item_box_stone1{}, item_box_stone2{}, item_box_stone3{}, item_box_stone4{};
    // Puzzles, doors and views.
    int water_barrel{}, water_ue_c{}, water_sub_c{}, water_main_c{}, ue_c_mawasu{}, sub_c_mawasu{},
        main_c_mawasu{}, main_a_box_key{}, picture_clean{}, box_oil{}, main_a_door_neji1{},
        main_a_door_neji2{}, b_shelf_key{}, shelf_hikidasi_ue{}, shelf_hikidasi_sita{}, key_drop{},
        shelf_neji_ue{}, shelf_neji_sita{}, picture_bolt1{}, picture_bolt2{}, main_b_box_key{}, safety_key{},
        main_c_door_key{}, door_key_drop{}, main_c_door{}, main_c_sand{}, main_c_sand_bag{},
        main_d_desk_totte{}, main_d_desk_l{}, main_d_desk_r{}, stove_fire{}, wood_broken{}, switch1_nim{},
        switch2_nim{}, switch3_nim{}, sub_a_hasigo{}, sub_b_sand_bag{}, sub_c_picture_neji1{},
        sub_c_picture_neji2{}, sub_d_shelf_himo{}, sub_d_hasigo{}, ue_a_ink{}, ue_a_gentouki_key{},
        ue_a_gentouki_huta{}, ua_a_gentouki_film{}, ue_b_box_key{}, tikudenki_num{}, tikudenki_handle{},
        handle_mawasu{}, ue_c_rousoku{}, ue_c_door_key{}, ue_c_door{}, rousoku_hajime{}, ue_d_hole{},
        barrel_lever{}, x_d_bouenkyou{}, item_kantera_open_close{};
    std::array<int, rulerColumnCount> ruler_column_pos{};
    int last_key{}, main_b_shelf{}, ue_b_tikudenki{}, main_c_floor_flag{}, game_start{};

    int& state(Item i) { return item[static_cast<std::size_t>(number(i) - 1)]; }
    int state(Item i) const { return item[static_cast<std::size_t>(number(i) - 1)]; }
    int& pickUpFlag(Item i);

    bool operator==(const Record&) const = default;
};

// The scene parameters that carry the live record from view to view.
struct SceneParams
{
    std::shared_ptr<Record> data;
};

struct Range
{
    int min;
    int max;
};

struct NumberField
{
    int Record::*member;
    int initial;
    std::optional<Range> range; // any whole number when absent
};

template <std::size_t N> struct ListField
{
    std::array<int, N> Record::*member;
    std::array<int, N> initial;
    Range range;
    bool increasing = false;
};

struct RecordField
{
    std::string_view key;
    std::variant<NumberField, ListField<itemCount>, ListField<rulerColumnCount>> value;
};

// The one list of the record's fields: it serves reading, writing and the initial values.
std::span<const RecordField> recordFields();

Json toJson(const Record& record);
// A missing or impossible value takes its initial value and the rest is kept; the keys that
// fell back are listed in `fellBack`. Anything but an object gives the initial record.
Record recordFromJson(const Json& json, std::vector<std::string>* fellBack = nullptr);

inline constexpr const char* recordFile = "Game_Data";
inline constexpr const char* firstAccessFile = "isFirstAccess";

// Reads "Game_Data" afresh; a missing or undecodable file gives the initial record.
std::shared_ptr<Record> readRecord(BirdBox& birdBox, engine::Console& console);

namespace initSaveDataT {
// Writes "isFirstAccess" with an empty table, then "Game_Data" with the initial record.
void init(BirdBox& birdBox);
// Writes "Game_Data" with the initial record.
void Game_DataInit(BirdBox& birdBox);
} // namespace initSaveDataT

} // namespace vesk::game
