// The handle fitting: a square spindle.
#include "kit.inc"
#include "handle.inc"
#declare Shown = object { HandleFitting rotate y * 90 };
ItemView(Shown, Shown, -35, 25, 0.85)
