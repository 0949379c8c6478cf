/*
 * Declares the factory functions through which makeItemView builds the views that have behaviour
 * of their own. Each takes the viewer and the item's info and returns a base-class pointer that
 * the caller owns, so callers need not see the concrete classes. A factory added here also needs a
 * case in makeItemView, or its kind falls through to the plain view.
 */
#pragma once

#include "game/context.hpp"
#include "game/inventory/viewer.hpp"
#include "game/scene/view.hpp"

#include <memory>

// The item views beyond picture and name, each family in its own file.
namespace vesk::game::item_views {

std::unique_ptr<ItemView> ropeAndNeedle(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> notes(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> bitAndGrip(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> handlePart(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> screwdriver(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> litCandle(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> photo(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> paperScrap(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> woodenBox(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> hempSack(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> book(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> cipherDisk(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> lantern(ItemViewer& viewer, const ItemInfo& info);
std::unique_ptr<ItemView> litLantern(ItemViewer& viewer, const ItemInfo& info);

} // namespace vesk::game::item_views
