// Wall D of the attic and its close-ups: the screen that takes the projector's beam, the bottle
// box, and the bricked hole at wall C's end with the candle's holder beside it.
// Light: 0 dark, 1 the carried flame, 2 the projector's beam, 3 through the film.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
// from here wall C's right half is seen nearer its corner than it stands
#if (View = 0) #declare CShift = <-1.13, 0.3, 0>; #declare HoleShift = <-0.8, -0.1, 0>; #declare BoxAt = <-0.8, 0, -0.82>; #declare BoxTurn = 90; #end
#if (View = 1) #declare BoxAt = <-0.8, 0, -0.82>; #declare BoxTurn = 90; #end
#declare BoxBottleAt = <-0.1, 0.075, -0.1>;
#include "attic.inc"

// Yaw turns the camera from -x towards -z (wall C)
#macro LookD(Eye, Yaw, Pitch, Angle)
  PicCamera(Eye, Eye + <-cos(radians(Yaw)) * cos(radians(Pitch)), sin(radians(Pitch)), -sin(radians(Yaw)) * cos(radians(Pitch))>, Angle)
#end
#switch (View)
  // standing by the locker, looking across at knee wall D and into wall C's corner
  #case (0) LookD(<1.3, 1.45, -0.35>, 8, -18, 76) #break
  // the bottle box, from above
  #case (1) PicCamera(BoxAt + <0.62, 0.72, 0.1>, BoxAt + <0, 0.12, -0.02>, 54) #break
  // the bricked hole
  #case (2) PicCamera(HoleAt + <0.02, 0.12, 0.92>, HoleAt + <0.0, -0.045, -0.05>, 44) #break
  // the screen
  #case (3) LookD(ScreenAt + <1.35, 0.08, 0.0>, 0, -3, 54) #break
#end

#if (Draft)
  ShowAt("wick", WickAt) ShowAt("hole", HoleAt) ShowAt("screen", ScreenAt)
  ShowAt("box", BoxAt + y * BoxH) ShowAt("bottle", BoxAt + vrotate(BoxBottleAt, y * BoxTurn) + y * 0.12)
  ShowAt("disk", DiskAt)
#end

object { Attic }
AtticLight()
AtticBeam()
#if (CandleIn) CandleLight() #end
