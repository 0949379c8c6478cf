// The needle as it is pushed into the box: upright, point down, seen as in the hole's close-up.
#include "kit.inc"
#include "needle.inc"
ItemView(Needle, Needle, 0, -4, 0.98)
