// The screwdriver and its parts. Parts: 1 grip, 2 cross bit, 3 flat bit, 4 cross screwdriver,
// 5 the cross screwdriver apart, 6 flat screwdriver. The whole ones share one frame.
#include "kit.inc"
#include "driver.inc"
#ifndef (Part) #declare Part = 4; #end
#declare Apart = union { object { DriverGrip } object { CrossBit translate y * 0.05 } };
#declare Shown = object {
  #switch (Part)
    #case (1) DriverGrip #break
    #case (2) CrossBit #break
    #case (3) FlatBit #break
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
#else
  ItemView(Shown, FitTo, -10, 12, 0.9)
#end
