// The crank wheel.
#include "kit.inc"
#include "crank.inc"
#declare Shown = object { Crank };
ItemView(Shown, Shown, 28, 22, 0.9)
