// The brass spyglass.
#include "kit.inc"
#include "telescope.inc"
#declare Shown = object { Telescope translate -x * 0.21 rotate z * 18 };
ItemView(Shown, Shown, -35, 12, 0.92)
