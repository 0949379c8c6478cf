// The sailmaker needle.
#include "kit.inc"
#include "needle.inc"
#declare Shown = object { Needle rotate z * -48 };
ItemView(Shown, Shown, 0, 12, 0.9)
