// The spanner, flat, seen from above.
#include "kit.inc"
#include "wrench.inc"
#declare Shown = object { Wrench rotate y * -25 };
ItemView(Shown, Shown, 0, 58, 0.9)
