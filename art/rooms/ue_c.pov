// Wall C of the attic and its close-ups: the low door out to the roof, its keyhole and the ledge
// behind it, the candle's holder, the pipe and the upper valve.
// Light: 0 dark, 1 the carried flame, 2 the projector's beam, 3 through the film.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#if (View = 1) #declare CShift = <-0.1, 0.04, 0>; #end
#ifndef (BoxAt) #if (View = 0) #declare BoxAt = <-0.3, 0, -1.72>; #declare BoxTurn = 10; #end #end
#include "attic.inc"

#macro Look(Eye, Yaw, Pitch, Angle)
  PicCamera(Eye, Eye + <sin(radians(Yaw)) * cos(radians(Pitch)), sin(radians(Pitch)), -cos(radians(Yaw)) * cos(radians(Pitch))>, Angle)
#end
#switch (View)
  // standing by the stairs, looking across the room at the door
  #case (0) Look(<0.95, 1.94, 1.85>, -2.7, -17, 42) #break
  // the door, from a step in front of it
  #case (1) Look(<0.8, 0.9, AtC + 2.1>, 0, -7.7, 52) #break
  // the keyhole
  #case (2) Look(<DoorX0 + 0.14 - 0.074, 0.66, AtC + 0.546>, 8.5, -11.6, 40) #break
  // the lower ledge of the open door, with the bit on it
  #case (3) PicCamera(BitWorld + <-0.17, 0.36, 0.0>, BitWorld - y * 0.045 + z * 0.004, 40) #break
  // the candle's holder
  #case (4) Look(<HolderAt.x - 0.011, 0.95, AtC + 0.75>, 0, -15.3, 40) #break
  // the pipe and the valve, from above
  #case (5) Look(<ValveAt.x, 0.75, AtC + 0.95>, 0, -35.5, 48) #break
  // the valve's face
  #case (6) Look(<ValveAt.x + 0.0056, ValveAt.y - 0.057, ValveAt.z + 0.05 + 0.97>, 0, 0, 40) #break
#end

#if (Draft)
  ShowAt("doorTL", <DoorX1, DoorH, AtC>) ShowAt("doorBR", <DoorX0, 0, AtC>)
  ShowAt("wick", WickAt)
  ShowAt("hole", HoleAt) ShowAt("valve", ValveAt)
  ShowAt("hub", AccHub) ShowAt("bit", BitWorld) ShowAt("bitobj", vrotate(<0.3 - 0.15 - 0.8, LedgeY + 0.114, -0.016>, y * 95) + <DoorX1, 0, AtC>) ShowAt("keyhole", <DoorX0 + 0.14, 0.568, AtC + 0.04>)
#end

#ifndef (WheelOnly) #declare WheelOnly = 0; #end
#if (WheelOnly) object { UpperWheel } #else object { Attic } #end
AtticLight()
AtticBeam()
#if (CandleIn) CandleLight() #end
