// A coil of hemp rope.
#include "kit.inc"
#include "rope.inc"
#declare Shown = object { RopeCoil };
ItemView(Shown, Shown, -20, 42, 0.9)
