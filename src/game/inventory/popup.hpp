#pragma once

#include <memory>
#include <string>

namespace vesk::engine {
class Group;
}

namespace vesk::game {

struct Context;

// `standAloneItem`: the got-item popup on top of the stage: a dim that swallows touches, the
// item's picture centred at (240, 130) and its name below. A tap on the picture, from 10 ms
// after opening, stops the jingle on channel 30 and closes it. It outlives changes of view.
std::shared_ptr<engine::Group> standAloneItem(Context& ctx, const std::string& image, double w, double h,
                                              int item);

} // namespace vesk::game
