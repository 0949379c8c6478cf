// The coal shovel, from the side.
#include "kit.inc"
#include "scoop.inc"
#declare Shown = object { Scoop };
ItemView(Shown, Shown, 125, 28, 0.9)
