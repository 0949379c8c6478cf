/*
 * Keeps one table that ties each saved key to a Record member, its initial value and its valid
 * range. The constructor, toJson and recordFromJson walk that table with std::visit, so a field is
 * described once and its reading, writing and reset agree. readRecord takes the document from
 * BirdBox, turns it into a Record and tells the console which keys had to fall back. The functions
 * of initSaveDataT go the other way and write an initial record.
 */
#include "record.hpp"

#include <cmath>
#include <limits>

namespace vesk::game {

namespace {

// Both ends of a range are valid values, as within() compares with >= and <=; a dial may stand at
// 1 and at 9.
constexpr Range itemStates{0, 2};
constexpr Range dialPositions{1, 9};
constexpr Range knobPositions{0, 7};
constexpr Range valveAngles{-60, 60};
constexpr Range rulerSlots{1, 27};

RecordField numberField(std::string_view key, int Record::*member, int initial = 0,
                        std::optional<Range> range = std::nullopt)
{
    return {key, NumberField{member, initial, range}};
}

// Ties each key to the member of the same name.
#define VESK_NUMBER(name, ...) numberField(#name, &Record::name __VA_OPT__(, ) __VA_ARGS__)

// The order matters: the list field comes first, so the 45 pick-up flags after it stand at indexes
// 1 to 45, where pickUpFlag looks for them. A new field belongs behind them. Renaming a member
// here also renames its saved key, and an older save then falls back to the initial value.
const std::vector<RecordField> fields = {
    {"item", ListField<itemCount>{&Record::item, {}, itemStates}},
    VESK_NUMBER(item_hikakibou),
    VESK_NUMBER(item_box),
    VESK_NUMBER(item_shelf_key),
    VESK_NUMBER(item_wrench),
    VESK_NUMBER(item_sand_bag),
    VESK_NUMBER(item_himo),
    VESK_NUMBER(item_scoop),
    VESK_NUMBER(item_totte),
    VESK_NUMBER(item_hari_himo),
    VESK_NUMBER(item_nuno_wet),
    VESK_NUMBER(item_nuno),
    VESK_NUMBER(item_hari),
    VESK_NUMBER(item_stone1),
    VESK_NUMBER(item_stone2),
    VESK_NUMBER(item_stone3),
    VESK_NUMBER(item_stone4),
    VESK_NUMBER(item_oiler),
    VESK_NUMBER(item_driver),
    VESK_NUMBER(item_door_key),
    VESK_NUMBER(item_memo1),
    VESK_NUMBER(item_memo2),
    VESK_NUMBER(item_memo3),
    VESK_NUMBER(item_totte_kanagu),
    VESK_NUMBER(item_hammer),
    VESK_NUMBER(item_ita_kugi),
    VESK_NUMBER(item_book),
    VESK_NUMBER(item_hasigo),
    VESK_NUMBER(item_rousoku_fire),
    VESK_NUMBER(item_rousoku),
    VESK_NUMBER(item_bottle),
    VESK_NUMBER(item_angouban),
    VESK_NUMBER(item_soto_key),
    VESK_NUMBER(item_picture),
    VESK_NUMBER(item_kamikire),
    VESK_NUMBER(item_kantera),
    VESK_NUMBER(item_kantera_fire),
    VESK_NUMBER(item_driver_saki),
    VESK_NUMBER(item_driver_e),
    VESK_NUMBER(item_film),
    VESK_NUMBER(item_bouenkyou),
    VESK_NUMBER(item_handle),
    VESK_NUMBER(item_bottle_water),
    VESK_NUMBER(item_minus_driver_saki),
    VESK_NUMBER(item_minus_driver),
    VESK_NUMBER(item_sand_box_suna),
    VESK_NUMBER(item_box_stone1),
    VESK_NUMBER(item_box_stone2),
    VESK_NUMBER(item_box_stone3),
    VESK_NUMBER(item_box_stone4),
    VESK_NUMBER(water_barrel),
    VESK_NUMBER(water_ue_c),
    VESK_NUMBER(water_sub_c),
    VESK_NUMBER(water_main_c),
    VESK_NUMBER(ue_c_mawasu, 0, valveAngles),
    VESK_NUMBER(sub_c_mawasu, 0, valveAngles),
    VESK_NUMBER(main_c_mawasu, 0, valveAngles),
    VESK_NUMBER(main_a_box_key),
    VESK_NUMBER(picture_clean),
    VESK_NUMBER(box_oil),
    VESK_NUMBER(main_a_door_neji1),
    VESK_NUMBER(main_a_door_neji2),
    VESK_NUMBER(b_shelf_key),
    VESK_NUMBER(shelf_hikidasi_ue),
    VESK_NUMBER(shelf_hikidasi_sita),
    VESK_NUMBER(key_drop),
    VESK_NUMBER(shelf_neji_ue),
    VESK_NUMBER(shelf_neji_sita),
    VESK_NUMBER(picture_bolt1),
    VESK_NUMBER(picture_bolt2),
    VESK_NUMBER(main_b_box_key),
    VESK_NUMBER(safety_key),
    VESK_NUMBER(main_c_door_key),
    VESK_NUMBER(door_key_drop),
    VESK_NUMBER(main_c_door),
    VESK_NUMBER(main_c_sand),
    VESK_NUMBER(main_c_sand_bag),
    VESK_NUMBER(main_d_desk_totte),
    VESK_NUMBER(main_d_desk_l),
    VESK_NUMBER(main_d_desk_r),
    VESK_NUMBER(stove_fire),
    VESK_NUMBER(wood_broken),
    VESK_NUMBER(switch1_nim, 0, knobPositions),
    VESK_NUMBER(switch2_nim, 0, knobPositions),
    VESK_NUMBER(switch3_nim, 0, knobPositions),
    VESK_NUMBER(sub_a_hasigo),
    VESK_NUMBER(sub_b_sand_bag),
    VESK_NUMBER(sub_c_picture_neji1),
    VESK_NUMBER(sub_c_picture_neji2),
    VESK_NUMBER(sub_d_shelf_himo),
    VESK_NUMBER(sub_d_hasigo),
    VESK_NUMBER(ue_a_ink),
    VESK_NUMBER(ue_a_gentouki_key),
    VESK_NUMBER(ue_a_gentouki_huta),
    VESK_NUMBER(ua_a_gentouki_film),
    VESK_NUMBER(ue_b_box_key),
    VESK_NUMBER(tikudenki_num, 1, dialPositions),
    VESK_NUMBER(tikudenki_handle),
    VESK_NUMBER(handle_mawasu),
    VESK_NUMBER(ue_c_rousoku),
    VESK_NUMBER(ue_c_door_key),
    VESK_NUMBER(ue_c_door),
    VESK_NUMBER(rousoku_hajime),
    VESK_NUMBER(ue_d_hole),
    VESK_NUMBER(barrel_lever),
    VESK_NUMBER(x_d_bouenkyou),
    VESK_NUMBER(item_kantera_open_close),
    {"ruler_column_pos",
     ListField<rulerColumnCount>{&Record::ruler_column_pos, {2, 8, 14, 20, 26}, rulerSlots, true}},
    VESK_NUMBER(last_key),
    VESK_NUMBER(main_b_shelf),
    VESK_NUMBER(ue_b_tikudenki),
    VESK_NUMBER(main_c_floor_flag),
    VESK_NUMBER(game_start),
};

#undef VESK_NUMBER

// Takes 3 and 3.0 alike, but not 3.5, a string, a boolean or null.
std::optional<int> wholeNumber(const Json& v)
{
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        // Checked as long long before narrowing, so 3000000000 is refused instead of wrapping into
        // some other int.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    return std::nullopt;
}

bool within(int n, const std::optional<Range>& r)
{
    return !r || (n >= r->min && n <= r->max);
}

std::optional<int> readNumber(const Json& v, const NumberField& f)
{
    const auto n = wholeNumber(v);
    return n && within(*n, f.range) ? n : std::nullopt;
}

// All or nothing: a wrong length or one bad entry refuses the whole list. With `increasing`, each
// entry must exceed the one before, so {2, 8, 8, 20, 26} fails at its third entry.
template <std::size_t N> std::optional<std::array<int, N>> readList(const Json& v, const ListField<N>& f)
{
    if (!v.is_array() || v.size() != N)
        return std::nullopt;
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto n = wholeNumber(v[i]);
        if (!n || !within(*n, f.range) || (f.increasing && i > 0 && *n <= out[i - 1]))
            return std::nullopt;
        out[i] = *n;
    }
    return out;
}

// Visitor that puts one field back to its initial value. The template covers both list lengths in
// the variant, and the reference lets the const operators write to the record.
struct Overloads
{
    Record& record;
    void operator()(const NumberField& f) const { record.*f.member = f.initial; }
    template <std::size_t N> void operator()(const ListField<N>& f) const { record.*f.member = f.initial; }
};

} // namespace

std::span<const RecordField> recordFields()
{
    return fields;
}

// Needs `fields` to be built already, so a Record must not be made while another file's static
// objects are being initialized.
Record::Record()
{
    for (const auto& f : fields)
        std::visit(Overloads{*this}, f.value);
}

// Returns a reference into this record, so the caller can set the flag. Item::Poker is number 1
// and leads to fields[1], item_hikakibou. Item::None leads to the list field at 0, where std::get
// throws std::bad_variant_access.
int& Record::pickUpFlag(Item i)
{
    // The flags follow `item` in the list, one per item in item order.
    const auto& f = fields[static_cast<std::size_t>(number(i))];
    return this->*std::get<NumberField>(f.value).member;
}

// One generic lambda serves numbers and lists, since both field types have `member`; a std::array
// becomes a JSON array.
Json toJson(const Record& record)
{
    Json out = Json::object();
    for (const auto& f : fields)
        std::visit([&](const auto& field) { out[std::string(f.key)] = record.*field.member; }, f.value);
    return out;
}

Record recordFromJson(const Json& json, std::vector<std::string>* fellBack)
{
    // Starts out with the initial values, so a field that is refused below simply stays as it is.
    Record record;
    if (!json.is_object()) {
        if (fellBack)
            for (const auto& f : fields)
                fellBack->emplace_back(f.key);
        return record;
    }
    // Walks the table, not the JSON, so keys the table does not know are ignored and do not come
    // back when toJson writes the record.
    for (const auto& f : fields) {
        const auto it = json.find(std::string(f.key));
        bool kept = false;
        if (it != json.end()) {
            std::visit(
                [&](const auto& field) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, NumberField>) {
                        if (const auto n = readNumber(*it, field)) {
                            record.*field.member = *n;
                            kept = true;
                        }
                    } else if (const auto list = readList(*it, field)) {
                        record.*field.member = *list;
                        kept = true;
                    }
                },
                f.value);
        }
        // A tikudenki_num of 12 is outside 1 to 9, so it stays 1 and its key is listed, just like
        // a missing one.
        if (!kept && fellBack)
            fellBack->emplace_back(f.key);
    }
    return record;
}

std::shared_ptr<Record> readRecord(BirdBox& birdBox, engine::Console& console)
{
    const auto json = birdBox.getValue(recordFile);
    std::vector<std::string> fellBack;
    // Without a document a null Json is passed, which is no object, so every key is reported as
    // fallen back.
    auto record = std::make_shared<Record>(recordFromJson(json ? *json : Json(), &fellBack));
    // Fewer keys than fields means a partly usable record, and the keys are named. When all fell
    // back, one line replaces the long list; that covers an empty object as well as a missing
    // file.
    if (!fellBack.empty() && fellBack.size() < fields.size()) {
        std::string keys;
        for (const auto& k : fellBack)
            keys += (keys.empty() ? "" : ", ") + k;
        console.line(std::string(recordFile) + ": initial values taken for " + keys);
    } else if (!fellBack.empty()) {
        console.line(std::string(recordFile) + ": no record could be read, starting from the initial one");
    }
    return record;
}

namespace initSaveDataT {

void init(BirdBox& birdBox)
{
    // An empty object rather than Json(), which is null and would make setFile throw.
    birdBox.setFile(firstAccessFile, Json::object());
    Game_DataInit(birdBox);
}

void Game_DataInit(BirdBox& birdBox)
{
    // Made afresh at every write, so it holds the same values for the whole run.
    birdBox.setFile(recordFile, toJson(Record{}));
}

} // namespace initSaveDataT

} // namespace vesk::game
