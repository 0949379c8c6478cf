#pragma once

#include <functional>

namespace vesk::platform {

// Splits rows [first, end) into a few bands and runs `draw(bandFirst, bandEnd)` on each, on the
// calling thread and a handful of helper threads, returning when all are done. Drawing a large
// picture this way takes a fraction of the time, and its pixels are the same: each band writes
// only its own rows. Fewer rows than `least` are drawn on the calling thread alone.
void inBands(int first, int end, int least, const std::function<void(int, int)>& draw);

} // namespace vesk::platform
