// The bottle, filled with water and corked.
#include "kit.inc"
#include "bottle.inc"
#declare Shown = union { object { Bottle } object { BottleWater } object { Cork texture { Wood(C_Pine * 1.2, 0) } } };
ItemView(Shown, Shown, 0, 12, 0.85)
