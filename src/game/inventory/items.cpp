/*
 * Holds the constant table that describes the items and gives access to it by number, by Item
 * value or as a whole. Item numbers start at 1 and a row's position is its number less one, so
 * lookup is plain indexing with no search. Nothing is changed at run time: whether an item is held
 * lives in the Record, which rows only point into through a member pointer. The item panel walks
 * the whole table to make its icons, then sorts them by frameNum, so a row's position here doesn't
 * decide its place in the strip.
 */
#include "items.hpp"

#include <array>
#include <cassert>

namespace vesk::game {

namespace {

using V = ItemViewKind;

// One line per item, in number order.
constexpr std::array<ItemInfo, itemCount> table{{
    {Item::Poker, "poker", &Record::item_hikakibou, "img/vesk/items/item_mini_hikakibou.png", 1,
     "img/vesk/items/item_hikakibou.png", 270, 180, 120, "拨火棍", "拨火棍", V::None},
    {Item::WoodenBox, "wooden box", &Record::item_box, "img/vesk/items/item_mini_box.png", 2,
     "img/vesk/items/item_box.png", 270, 180, 90, "木箱", "木箱", V::WoodenBox},
    {Item::ShelfKey, "shelf key", &Record::item_shelf_key, "img/vesk/items/item_mini_shelf_key.png", 7,
     "img/vesk/items/item_shelf_key.png", 200, 200, 110, "小钥匙", "小钥匙", V::None},
    {Item::Wrench, "wrench", &Record::item_wrench, "img/vesk/items/item_mini_wrench.png", 22,
     "img/vesk/items/item_wrench.png", 270, 180, 110, "扳手", "扳手", V::None},
    {Item::HempSack, "hemp sack", &Record::item_sand_bag, "img/vesk/items/item_mini_sand_bag.png", 20,
     "img/vesk/items/item_sand_bag.png", 300, 200, 120, "麻袋", "麻袋", V::HempSack},
    {Item::HempRope, "hemp rope", &Record::item_himo, "img/vesk/items/item_mini_himo.png", 16,
     "img/vesk/items/item_himo.png", 280, 280, 110, "麻绳", "麻绳", V::RopeAndNeedle},
    {Item::Shovel, "shovel", &Record::item_scoop, "img/vesk/items/item_mini_scoop.png", 5,
     "img/vesk/items/item_scoop.png", 270, 180, 110, "铲子", "铲子", V::None},
    {Item::HandlePart, "handle part", &Record::item_totte, "img/vesk/items/item_mini_totte1.png", 6,
     "img/vesk/items/item_totte1.png", 200, 200, 100, "零件", "零件", V::HandlePart},
    {Item::NeedleAndRope, "needle and rope", &Record::item_hari_himo,
     "img/vesk/items/item_mini_hari_himo.png", 17, "img/vesk/items/item_hari_himo.png", 200, 200, 120,
     "針和麻绳", "針和麻钮", V::None},
    {Item::WetCloth, "wet cloth", &Record::item_nuno_wet, "img/vesk/items/item_mini_nuno_wet.png", 9,
     "img/vesk/items/item_nuno_wet.png", 200, 200, 100, "湿布", "湿布", V::None},
    {Item::Cloth, "cloth", &Record::item_nuno, "img/vesk/items/item_mini_nuno.png", 8,
     "img/vesk/items/item_nuno.png", 200, 200, 100, "布", "布", V::None},
    {Item::Needle, "needle", &Record::item_hari, "img/vesk/items/item_mini_hari.png", 19,
     "img/vesk/items/item_hari.png", 180, 180, 110, "针", "针", V::RopeAndNeedle},
    {Item::StoneFragment1, "stone fragment 1", &Record::item_stone1, "img/vesk/items/item_mini_stone1.png", 4,
     "img/vesk/items/item_stone1.png", 180, 180, 100, "石头碎片", "石头碎片", V::None},
    {Item::StoneFragment2, "stone fragment 2", &Record::item_stone2, "img/vesk/items/item_mini_stone2.png",
     10, "img/vesk/items/item_stone2.png", 160, 160, 100, "石头碎片", "石头碎片", V::None},
    {Item::StoneFragment3, "stone fragment 3", &Record::item_stone3, "img/vesk/items/item_mini_stone3.png",
     18, "img/vesk/items/item_stone3.png", 180, 180, 100, "石头碎片", "石头碎片", V::None},
    {Item::StoneFragment4, "stone fragment 4", &Record::item_stone4, "img/vesk/items/item_mini_stone4.png",
     23, "img/vesk/items/item_stone4.png", 180, 180, 100, "石头碎片", "石头碎片", V::None},
    {Item::OilCan, "oil can", &Record::item_oiler, "img/vesk/items/item_mini_oiler.png", 15,
     "img/vesk/items/item_oiler.png", 200, 200, 100, "油壶", "油壶", V::None},
    {Item::Screwdriver, "screwdriver", &Record::item_driver, "img/vesk/items/item_mini_driver.png", 31,
     "img/vesk/items/item_driver.png", 200, 200, 100, "螺丝起子", "螺丝起子", V::Screwdriver},
    {Item::DoorKey, "door key", &Record::item_door_key, "img/vesk/items/item_mini_door_key.png", 14,
     "img/vesk/items/item_door_key.png", 200, 200, 100, "Key", "Key", V::None},
    {Item::NoteFragment1, "note fragment 1", &Record::item_memo1, "img/vesk/items/item_mini_memo1.png", 3,
     "img/vesk/items/item_memo1.png", 240, 240, 100, "笔记的碎片", "笔记碎片", V::Notes},
    {Item::NoteFragment2, "note fragment 2", &Record::item_memo2, "img/vesk/items/item_mini_memo2.png", 12,
     "img/vesk/items/item_memo2.png", 240, 240, 100, "笔记的碎片", "笔记碎片", V::Notes},
    {Item::JoinedNotes, "joined notes", &Record::item_memo3, "img/vesk/items/item_mini_memo3.png", 13,
     "img/vesk/items/item_memo3.png", 300, 200, 110, "笔记集", "笔记集", V::None},
    {Item::HandleFitting, "handle fitting", &Record::item_totte_kanagu,
     "img/vesk/items/item_mini_totte_kanagu.png", 11, "img/vesk/items/item_totte_kanagu.png", 200, 200, 120,
     "小零件", "小零件", V::None},
    {Item::Hammer, "hammer", &Record::item_hammer, "img/vesk/items/item_mini_hammer.png", 24,
     "img/vesk/items/item_hammer.png", 180, 180, 110, "锤子", "榔头", V::None},
    {Item::BoardAndNails, "board and nails", &Record::item_ita_kugi, "img/vesk/items/item_mini_ita_kugi.png",
     25, "img/vesk/items/item_ita_kugi.png", 180, 180, 100, "板和钉", "板和钉", V::None},
    {Item::Book, "book", &Record::item_book, "img/vesk/items/item_mini_book.png", 26,
     "img/vesk/items/item_book.png", 270, 180, 100, "书", "书", V::Book},
    {Item::Ladder, "ladder", &Record::item_hasigo, "img/vesk/items/item_mini_hasigo.png", 27,
     "img/vesk/items/item_hasigo.png", 300, 200, 120, "梯子", "梯子", V::None},
    {Item::LitCandle, "lit candle", &Record::item_rousoku_fire, "img/vesk/items/item_mini_rousoku_fire.png",
     29, "img/vesk/items/item_rousoku.png", 200, 200, 120, "蜡烛", "蜡烛", V::LitCandle},
    {Item::Candle, "candle", &Record::item_rousoku, "img/vesk/items/item_mini_rousoku.png", 28,
     "img/vesk/items/item_rousoku.png", 200, 200, 120, "蜡烛", "蜡烛", V::None},
    {Item::EmptyBottle, "empty bottle", &Record::item_bottle, "img/vesk/items/item_mini_akibin.png", 33,
     "img/vesk/items/item_akibin.png", 200, 200, 110, "空瓶", "空瓶", V::None},
    {Item::CipherDisk, "cipher disk", &Record::item_angouban, "img/vesk/items/item_mini_angouban.png", 36, "",
     0, 0, 0, "", "暗号盘", V::CipherDisk},
    {Item::RustyKey, "rusty key", &Record::item_soto_key, "img/vesk/items/item_mini_soto_key.png", 37,
     "img/vesk/items/item_soto_key.png", 200, 200, 100, "生锈钥匙", "生锈钥匙", V::None},
    {Item::Photo, "photo", &Record::item_picture, "img/vesk/items/item_mini_picture.png", 35,
     "img/vesk/items/item_picture1.png", 270, 180, 100, "照片", "照片", V::Photo},
    {Item::PaperScrap, "paper scrap", &Record::item_kamikire, "img/vesk/items/item_mini_kamikire.png", 39,
     "img/vesk/items/item_kamikire.png", 200, 200, 90, "纸", "纸", V::PaperScrap},
    {Item::Lantern, "lantern", &Record::item_kantera, "img/vesk/items/item_mini_kantera.png", 42,
     "img/vesk/items/item_kantera.png", 200, 200, 110, "手提油灯", "手提油灯", V::Lantern},
    {Item::LitLantern, "lit lantern", &Record::item_kantera_fire, "img/vesk/items/item_mini_kantera_fire.png",
     43, "img/vesk/items/item_kantera_fire.png", 200, 200, 110, "手提油灯", "手提油灯", V::LitLantern},
    {Item::CrossBit, "cross bit", &Record::item_driver_saki, "img/vesk/items/item_mini_driver_saki.png", 38,
     "img/vesk/items/item_driver_saki.png", 180, 180, 110, "十字螺丝刀", "十字螺丝刀", V::BitAndGrip},
    {Item::ScrewdriverGrip, "screwdriver grip", &Record::item_driver_e,
     "img/vesk/items/item_mini_driver_e.png", 30, "img/vesk/items/item_driver_e.png", 200, 200, 110,
     "螺丝刀柄", "起子的握柄", V::BitAndGrip},
    {Item::Film, "film", &Record::item_film, "img/vesk/items/item_mini_film.png", 40,
     "img/vesk/items/item_film.png", 200, 200, 100, "胶卷", "胶卷", V::None},
    {Item::Telescope, "telescope", &Record::item_bouenkyou, "img/vesk/items/item_mini_bouenkyou.png", 41,
     "img/vesk/items/item_bouenkyou.png", 200, 200, 100, "望远镜", "望远镜", V::None},
    {Item::CrankWheel, "crank wheel", &Record::item_handle, "img/vesk/items/item_mini_handle.png", 45,
     "img/vesk/items/item_handle.png", 200, 200, 100, "方向盘", "方向盘", V::None},
    {Item::BottleOfWater, "bottle of water", &Record::item_bottle_water,
     "img/vesk/items/item_mini_akibon_water.png", 34, "img/vesk/items/item_akibon_water.png", 200, 200, 110,
     "装水瓶子", "装有水的瓶子", V::None},
    {Item::FlatBit, "flat bit", &Record::item_minus_driver_saki,
     "img/vesk/items/item_mini_minus_driver_saki.png", 44, "img/vesk/items/item_minus_driver_saki.png", 180,
     180, 100, "一字螺丝刀", "一字螺丝刀", V::None},
    {Item::FlatScrewdriver, "flat screwdriver", &Record::item_minus_driver,
     "img/vesk/items/item_mini_minus_driver.png", 32, "img/vesk/items/item_minus_driver.png", 200, 200, 100,
     "完整螺丝刀", "完整螺丝刀", V::None},
    {Item::SackOfSand, "sack of sand", &Record::item_sand_box_suna, "img/vesk/items/item_mini_sand_bag3.png",
     21, "img/vesk/items/item_sand_bag3.png", 270, 180, 100, "装满沙子的麻袋", "装满沙子的麻袋", V::None},
}};

} // namespace

// Gives a view of the table itself, not a copy; the table lasts for the whole run, so the span and
// references taken from it stay valid. Entries come in number order, which differs from display
// order: the shelf key is item 3 but has frameNum 7, and the wrench is item 4 with frameNum 22.
// Code that walks the entries can't count on a large picture in each one, because the cipher disk
// has an empty path, zero sizes and an empty first text.
std::span<const ItemInfo> items()
{
    return table;
}

// Tells whether a plain int can be used with itemInfo(). Zero is refused, and that matters because
// the item panel uses 0 for no selection and for no viewer window, so such a value can be tested
// here before a lookup. ItemPanelHandler::icon() makes this test before it indexes its own icons,
// which are numbered the same way.
bool isItemNumber(int number)
{
    // Both ends belong to the range: 1 is the first row and itemCount the last, which is why the
    // upper test is <= and not the < of a zero-based index.
    return number >= 1 && number <= itemCount;
}

// Returns a reference into the table, so the result may be kept without copying. The row is found
// by position alone and its item field is not compared with the number asked for. Rows must
// therefore stay in the order of the Item numbers: if two were swapped, each lookup would return
// the other item's name, pictures and record field, while the panel, which goes by the item field,
// would still file its icons correctly.
const ItemInfo& itemInfo(int number)
{
    // The range is a precondition for the caller. The assert is compiled out when NDEBUG is
    // defined, and operator[] on std::array promises no bounds check, so a number from outside
    // goes through isItemNumber() first. A 0 would become -1 and then the largest std::size_t.
    assert(isItemNumber(number));
    // Number 3 reads table[2], the shelf key. The subtraction is done in int before the cast, so
    // it must not go below zero.
    return table[static_cast<std::size_t>(number - 1)];
}

// Goes through the int version so that the range check and the shift by one stay in a single
// place. An Item added to the enum therefore needs its row at the matching position and a larger
// itemCount.
const ItemInfo& itemInfo(Item item)
{
    // number() is the free function here. In the int version the parameter of the same name hides
    // it, so that body can't call it.
    return itemInfo(number(item));
}

} // namespace vesk::game
