// The needle threaded with hemp rope.
#include "kit.inc"
#include "needle.inc"
#declare Shown = union { object { Needle } object { NeedleRope } rotate z * -35 };
ItemView(Shown, Shown, 0, 15, 0.9)
