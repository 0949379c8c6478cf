// The iron door key.
#include "kit.inc"
#include "keys.inc"
#declare Shown = object { DoorKey rotate y * -30 };
ItemView(Shown, Shown, 0, 50, 0.9)
