// Wall B of the attic: the projector's corner on the left, the locker, the accumulator along the
// knee wall and, at the right edge, the outside door when it stands open.
// Light: 0 dark, 1 the carried flame, 2 the projector's beam, 3 through the film.
#include "kit.inc"
// from here the photo shows leaning on the locker's front
#declare PhotoTurn = 90;
#declare PhotoAt = <1.245, 0.19, 0.66>;
#include "attic.inc"

// standing by knee wall D, looking across the room at B, a little down
#declare Eye = <-1.75, 1.5, 0.19>;
#declare Yaw = radians(-0.8); #declare Pitch = radians(-8.9);
PicCamera(Eye, Eye + <cos(Yaw) * cos(Pitch), sin(Pitch), -sin(Yaw) * cos(Pitch)>, 74)

#if (Draft)
  ShowAt("lid", ProjAt + <0.075, 0.3, -0.004> * ProjScale)
  ShowAt("photo", PhotoAt)
  ShowAt("hub", AccHub)
  ShowAt("acc0", <AccX, 0, AccZ0>) ShowAt("acc1", <AccX, 1.0, AccZ1>)
  ShowAt("door", <DoorX1, 0, AtC + 0.8>) ShowAt("doortop", <DoorX1, DoorH, AtC + 0.8>)
#end

object { Attic }
AtticLight()
AtticBeam()
