#pragma once

#include "engine/display.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::game {

struct Context;

// One of the maker's other apps: its icon under img/other_app/, a caption of two lines and its
// store page (none: the icon only clicks).
struct OtherApp
{
    std::string icon;
    std::string caption;
    std::string address;
};

// The panel's entries: a row of small games, the first one new, and a row of escape games.
struct OtherApps
{
    std::vector<OtherApp> games;
    std::vector<OtherApp> escapeGames;
};
const OtherApps& otherApps();

class OtherAppPanel : public engine::Group
{
  public:
    std::vector<engine::ObjectPtr> viewGroupSet;
};

// `otherAppGroupManager`: a dim, one framed page of entries and a close button that calls
// `onClose`. Nothing in the game opens it at present.
std::shared_ptr<OtherAppPanel> otherAppGroupManager(Context& ctx, std::function<void()> onClose,
                                                    const OtherApps& apps = otherApps());

} // namespace vesk::game
