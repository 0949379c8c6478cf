// Wall B of the attic: the projector's corner on the left, the locker, the accumulator along the
// knee wall and, at the right edge, the outside door when it stands open.
// Light: 0 dark, 1 the carried flame, 2 the projector's beam, 3 through the film. View: 0 the wall,
// 1 the locker, 2 its switch plate, 3 the accumulator, 4 its dynamo's spindle, 5 its dial and lamps,
// 6 the dial face on, 7 the crank's cut-scene.
#include "kit.inc"
// from here the photo shows leaning on the locker's front
#declare PhotoTurn = 90;
#declare PhotoAt = <1.245, 0.19, 0.66>;
#include "attic.inc"

#ifndef (View) #declare View = 0; #end
#ifndef (O3x) #declare O3x = 0.55; #end #ifndef (O3y) #declare O3y = 1.8; #end #ifndef (O3z) #declare O3z = 0.25; #end #ifndef (O3a) #declare O3a = 55; #end
#ifndef (L1x) #declare L1x = -1.3; #end #ifndef (L1y) #declare L1y = 0.8; #end #ifndef (L1z) #declare L1z = 0.1; #end #ifndef (L1a) #declare L1a = 60; #end
#declare Knob = LockerPoint(<LkL + 0.06, 0.46, -LockerD / 2 - 0.045>);
#declare Plate = LockerPoint(<PlateAt.x, PlateAt.y + 0.017, -LockerD / 2 - 0.03>);
#switch (View)
  #case (0)
    // standing by knee wall D, looking across the room at B, a little down
    #declare Eye = <-1.75, 1.5, 0.19>;
    #declare Yaw = radians(-0.8); #declare Pitch = radians(-8.9);
    PicCamera(Eye, Eye + <cos(Yaw) * cos(Pitch), sin(Pitch), -sin(Yaw) * cos(Pitch)>, 74)
  #break
  // the locker from the room, a little above, its knob and switch plate on the left
  #case (1) AbPin(Knob + <L1x, L1y, L1z>, Knob, 200, 160, L1a) #break
  // face to the switch plate
  #case (2) AbPin(Plate + <-0.6, 0.04, 0>, Plate, 241.5, 119, 18.7) #break
  // the accumulator from the A side: the dynamo's end at the left, the dial plate at the right
  #case (3) AbPin(<O3x, O3y, O3z>, AccHub, 128, 136, O3a) #break
  // the dynamo's end and its spindle, from the room's side
  #case (4) AbPin(AccHub + <-0.25, 0.12, 0.42>, AccHub, 214, 150, 62) #break
  // leaning over the dial plate: the lamps, the dial, the enter button
  #case (5) AbPin(AccKnob - x * 0.02 + <-0.36, 0.52, 0.02>, AccKnob - x * 0.02, 235.5, 217, 50) #break
  // face to the dial
  #case (6) AbPin(AccKnob + <-0.36, 0.0, 0.0>, AccKnob, 229, 149, 54) #break
  // face to the crank, wall C behind
  #case (7) AbPin(AccHub + <0, 0, 0.45>, AccHub, 239.5, 148.5, 47) #break
#end

#if (Draft)
  ShowAt("knob", Knob) ShowAt("plate", Plate) ShowAt("accknob", AccKnob) ShowAt("enter", AccEnter)
  ShowAt("lampl", AccLampL) ShowAt("lampr", AccLampR)
  #for (I, 1, 7) ShowAt(concat("sw", str(I, 0, 0)), LockerPoint(<PlateAt.x + (I - 4) * SwitchPitch, PlateAt.y + 0.017, -LockerD / 2>)) #end
  ShowAt("bar", LockerPoint(<PlateAt.x, PlateAt.y - 0.0055, -LockerD / 2>))
  ShowAt("lantern", LockerPoint(<(LkL + LkR) / 2, LkB + 0.15, 0.02>))
  ShowAt("lid", ProjAt + <0.075, 0.3, -0.004> * ProjScale)
  ShowAt("photo", PhotoAt)
  ShowAt("hub", AccHub)
  ShowAt("acc0", <AccX, 0, AccZ0>) ShowAt("acc1", <AccX, 1.0, AccZ1>)
  ShowAt("door", <DoorX1, 0, AtC + 0.8>) ShowAt("doortop", <DoorX1, DoorH, AtC + 0.8>)
#end

#if (CrankOnly)
  // only the crank's bar, for its own layer
  AccCrankPart(1, 0)
#else
  object { Attic }
  #if (View = 7 & !Handle) AccCrankPart(0, 1) #end
#end
AtticLight()
AtticBeam()
#if (View > 0) CloseLight(CamD) #end
