// The rusty key of the outside door.
#include "kit.inc"
#include "keys.inc"
#declare Shown = object { RustyKey rotate y * -30 };
ItemView(Shown, Shown, 0, 50, 0.9)
