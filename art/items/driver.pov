// The screwdriver and its parts. Parts: 1 grip, 2 cross bit, 3 flat bit, 4 cross screwdriver,
// 5 the cross screwdriver apart, 6 flat screwdriver. The whole ones share one frame.
#include "kit.inc"
#include "driver.inc"
#ifndef (Part) #declare Part = 4; #end
// A loose bit shows the six-sided shank that goes into the grip's socket, so that it reads as a
// part to fit, not a tool of its own; fitted, the socket hides it.
#declare HexShank = intersection {
  #for (K, 0, 2) box { <-0.0045, 0.086, -0.01>, <0.0045, 0.112, 0.01> rotate y * K * 60 } #end
  cylinder { <0, 0.085, 0>, <0, 0.113, 0>, 0.0052 }
  texture { Steel } texture { pigment { srgbt <0.2, 0.18, 0.16, 0.55> } finish { diffuse 0.6 } }
}
#declare LooseCross = union { object { CrossBit } object { HexShank } };
#declare Apart = union { object { DriverGrip } object { LooseCross translate y * 0.05 } };
#declare Shown = object {
  #switch (Part)
    #case (1) DriverGrip #break
    #case (2) LooseCross #break
    #case (3) union { object { FlatBit } object { HexShank } } #break
    #case (4) union { object { DriverGrip } object { CrossBit } } #break
    #case (5) Apart #break
    #case (6) union { object { DriverGrip } object { FlatBit } } #break
  #end
  rotate z * -48 };
#if (Part >= 4) #declare FitTo = object { Apart rotate z * -48 }; #else #declare FitTo = Shown; #end
// A bit's icon frames only its tip, turned towards the eye: the cross and the blade are what
// tell the two apart at 48 points.
#if (Icon & Part >= 2 & Part <= 3)
  #declare FitTo = intersection { object { Shown } box { <-1, 0.165, -1>, <1, 1, 1> rotate z * -48 } };
  ItemView(Shown, FitTo, -10, 38, 0.9)
#elseif (Icon & Part = 6)
  // the flat screwdriver's icon frames its blade and the top of its grip, which tell it from the
  // cross one at 48 points
  #declare FitTo = intersection { object { Shown } box { <-1, 0.085, -1>, <1, 1, 1> rotate z * -48 } };
  ItemView(Shown, FitTo, -10, 24, 0.9)
#else
  ItemView(Shown, FitTo, -10, 12, 0.9)
#end
