// The hammer, lying across the view.
#include "kit.inc"
#include "hammer.inc"
#declare Shown = object { Hammer translate -y * 0.16 rotate z * -42 };
ItemView(Shown, Shown, -28, 28, 0.9)
