// The poker, lying across the view.
#include "kit.inc"
#include "poker.inc"
#declare Shown = object { Poker rotate z * 18 };
ItemView(Shown, Shown, -18, 30, 0.92)
