#pragma once

#include "game/data/record.hpp"

#include <span>
#include <string_view>

namespace vesk::game {

// The view an item has in the item viewer beyond its picture and name.
enum class ItemViewKind
{
    None,
    RopeAndNeedle,
    HandlePart,
    Screwdriver,
    Notes,
    BitAndGrip,
    LitCandle,
    Photo,
    PaperScrap,
    WoodenBox,
    HempSack,
    Book,
    CipherDisk,
    Lantern,
    LitLantern
};

// Everything known of one item. The viewer's name and the got-item popup's name are kept
// apart: the two lists differ for some items and each is shown as written.
struct ItemInfo
{
    Item item;
    std::string_view english;
    int Record::*pickUpFlag;
    std::string_view icon;    // 48 x 48 in the panel
    int frameNum;             // its place in the panel's slot order
    std::string_view picture; // in the viewer; empty when the view draws its own
    double width, height, centreY;
    std::string_view name;    // in the viewer
    std::string_view gotName; // in the got-item popup
    ItemViewKind view;
};

// The 45 items in number order.
std::span<const ItemInfo> items();
// The entry of a real item (1 to 45).
const ItemInfo& itemInfo(Item item);
const ItemInfo& itemInfo(int number);
bool isItemNumber(int number);

} // namespace vesk::game
