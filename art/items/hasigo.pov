// A short wooden ladder, lying across.
#include "kit.inc"
#include "ladder.inc"
#declare Shown = object { Ladder translate <-0.19, -0.55, 0> rotate z * -68 };
ItemView(Shown, Shown, -15, 25, 0.92)
