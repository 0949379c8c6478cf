// An empty green bottle.
#include "kit.inc"
#include "bottle.inc"
#declare Shown = object { Bottle };
ItemView(Shown, Shown, 0, 12, 0.85)
