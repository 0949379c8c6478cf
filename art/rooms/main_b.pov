// Wall B of the main room and its close-ups: one set, a camera for each view.
// View: 0 the wall, 1 the top of the wall, 2 the shelf, 3 its keyhole, 4 the tray inside, 5 the
// shelf's base, 6 its side, 7 the box, 8 its keypad, 9 the picture, 10 its bolts, 11 the safe's
// switches.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "main_room.inc"

#macro ShelfAt(P) OnBAt(P, ShelfZ, ShelfD) #end
#macro CofferAt(P) OnBAt(P, CofferZ, CofferD + 0.06) #end
#declare PadFace = PadAt + <0, 0, -0.012>;
#declare SafeFace = SafePad + <0, 0, -0.015>;
// The side's camera looks steeply down past the side at the floor by the wall, where the key fell;
// the keypad's camera puts each of its sixteen switches under the game's rectangles.
#switch (View)
  #case (0) WallCamera(2) #break
  #case (1) PinCamera(<RoomX - 1.55, 1.55, 0.45>, KeyTopAt + <0, -0.062, 0>, 129, 68, 62) #break
  #case (2) PinCamera(ShelfAt(<0.02, 1.45, -2.0>), ShelfAt(ShelfKeyAt), 247, 215, 60) #break
  #case (3) PinCamera(ShelfAt(ShelfKeyAt + <0.07, 0.09, -0.8>), ShelfAt(ShelfKeyAt + <0, -0.005, 0>), 315, 160, 30) #break
  #case (4) PinCamera(ShelfAt(TrayAt + <0.06, 0.28, -0.17>), ShelfAt(FittingAt), 333, 200, 70) #break
  #case (5) PinCamera(ShelfAt(<0.14, 1.55, -1.35>), ShelfAt(ShelfKeyAt), 240, 0, 46) #break
  #case (6) PicCamera(ShelfAt(<0.5715, 0.5018, -0.0167>), ShelfAt(<0.5715, 0.5018, -0.0167>) + <0.48470, -0.87304, 0.05349>, 43.06) #break
  #case (7) PinCamera(CofferAt(<-0.1, 1.6, -0.55>), CofferAt(PadFace), 267, 212, 56) #break
  #case (8) PicCamera(CofferAt(<-0.0016, 0.3263, -0.3116>), CofferAt(<-0.0016, 0.3263, -0.3116>) + <0.94809, -0.31797, -0.00368>, 65.84) #break
  #case (9) PinCamera(PicBAt(<0.02, 0.03, -1.6>), PicBAt(<0, 0, -0.04>), 245, 140, 50) #break
  #case (10) PinCamera(PicBAt(<BoltX - 0.08, 0.03, -0.68>), PicBAt(<BoltX, 0, -0.012>), 250, 120, 48) #break
  #case (11) PinCamera(PicBAt(SafeFace + <0.02, 0.04, -0.4>), PicBAt(SafeFace), 239.5, 152.5, 40) #break
#end

object { MainRoom }
MainLights()
// Close, the player's own lamp lights the thing a little from the front.
#if (View >= 2)
  light_source { CamEye + CamUp * 0.25 - CamRight * 0.1, srgb <1, 0.82, 0.6> * 0.3 shadowless }
#end
#if (OnlyKey) object { TopKey } #end

#if (View = 0)
  ShowAt("shelfkey", ShelfAt(ShelfKeyAt))
  ShowAt("floorkey", FloorKeyAt)
#end
#if (View = 2)
  ShowAt("doortopL", ShelfAt(<-0.5, ShelfH, -0.025>))
  ShowAt("doorbotR", ShelfAt(<0.5, ShelfBase, -0.025>))
  ShowAt("drawL", ShelfAt(<-0.47, DrawTop - 0.02, 0>))
  ShowAt("drawR", ShelfAt(<0.47, ShelfBase, 0>))
  ShowAt("mid", ShelfAt(<0, ShelfMid, 0>))
  ShowAt("stone2", ShelfAt(<0.25, 0.62, 0.15 - InPull>))
  ShowAt("dLout", ShelfAt(<-0.43, ShelfBase, -0.02 - InPull>))
  ShowAt("dRout", ShelfAt(<0.43, ShelfBase, -0.02 - InPull>))
#end
#if (View = 5)
  ShowAt("keyhole", ShelfAt(ShelfKeyAt))
  ShowAt("upTL", ShelfAt(<-0.465, 0.472, -0.02>))
  ShowAt("lowBR", ShelfAt(<0.465, 0.082, -0.02>))
  ShowAt("stone1", ShelfAt(<0.08, 0.318, 0.18 - BasePull>))
  ShowAt("upoutBL", ShelfAt(<-0.465, 0.283, -0.02 - BasePull>))
  ShowAt("lowoutBR", ShelfAt(<0.465, 0.082, -0.02 - BasePull>))
  ShowAt("scope", ShelfAt(<-0.1, 0.126, 0.16 - BasePull>))
  ShowAt("film", ShelfAt(<0.26, 0.1, 0.12 - BasePull>))
#end
#if (View = 6)
  ShowAt("screw1", ShelfAt(Screw1B))
  ShowAt("screw2", ShelfAt(Screw2B))
  ShowAt("floorkey", FloorKeyAt)
#end
#if (View = 7)
  ShowAt("pad", CofferAt(PadFace))
  ShowAt("key", CofferAt(DoorKeyAt))
  ShowAt("lidFL", CofferAt(<-0.465, CofferH + 0.05, -0.015>))
  ShowAt("lidBR", CofferAt(<0.465, CofferH + 0.05, 0.51>))
#end
#if (View = 8)
  #for (R, 0, 3) #for (Cc, 0, 3)
    ShowAt(concat("sw", str(R * 4 + Cc + 1, 0, 0)), CofferAt(PadAt + <-0.06 + Cc * 0.04, 0.06 - R * 0.04, -0.014>))
  #end #end
#end
#if (View = 9)
  ShowAt("picTL", PicBAt(<-PicBW / 2 - PicBF, PicBH / 2 + PicBF, -0.04>))
  ShowAt("picBR", PicBAt(<PicBW / 2 + PicBF, -PicBH / 2 - PicBF, -0.04>))
  ShowAt("bolt1", PicBAt(<BoltX, BoltY, -0.01>))
  ShowAt("bolt2", PicBAt(<BoltX, -BoltY, -0.01>))
  ShowAt("safeTL", PicBAt(SafeC + <-SafeW / 2, SafeH / 2, 0>))
  ShowAt("safeBR", PicBAt(SafeC + <SafeW / 2, -SafeH / 2, 0>))
  ShowAt("pad", PicBAt(SafeFace))
#end
#if (View = 10)
  ShowAt("bolt1", PicBAt(<BoltX, BoltY, -0.01>))
  ShowAt("bolt2", PicBAt(<BoltX, -BoltY, -0.01>))
#end
#if (View = 11)
  #for (R, 0, 1) #for (Cc, 0, 2)
    ShowAt(concat("sw", str(R * 3 + Cc + 1, 0, 0)), PicBAt(SafePad + <(Cc - 1) * SafePitch, (0.5 - R) * SafePitch, -0.015>))
  #end #end
#end
