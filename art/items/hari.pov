// The sailmaker needle.
#include "kit.inc"
#include "needle.inc"
#declare Shown = object { Needle rotate z * -48 };
// The icon frames the eye's end, so that the needle does not read as the poker's thin rod.
#if (Icon)
  ItemView(Shown, intersection { object { Shown } box { <-1, 0.06, -1>, <1, 1, 1> rotate z * -48 } }, 0, 12, 0.9)
#else
  ItemView(Shown, Shown, 0, 12, 0.9)
#end
