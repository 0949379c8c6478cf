// Wall C of the main room and its close-ups: one set, a camera for each view.
// View: 0 the wall, 1 the connecting door, 2 its keyhole, 3 the night picture on it, 4 the valve,
// 5 the sink and its tap, 6 the picture, 7 the floor under the rug, 8 the sandbox.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#ifndef (Debug) #declare Debug = 0; #end
#ifndef (OnlyWheel) #declare OnlyWheel = 0; #end   // nothing but the valve's wheel shows (its own picture)
#include "main_room.inc"

#declare DoorFocus = <CDoorMid, 1.5, WallC>;
#declare HandleTop = TapAt + y * 0.1;
#declare SandMid = <SandX, SandH - 0.04, WallC + SandD / 2>;
#switch (View)
  #case (0) WallCamera(3) #break
  #case (1) PinCamera(<CDoorMid - 0.02, 1.25, WallC + 1.64>, MoonPicAt, 257, 52, 61.1) #break
  #case (2) PinCamera(CKeyAt + <0.1, 0.08, 0.5>, CKeyAt + y * 0.006, 261, 105, 50) #break
  #case (3) PinCamera(MoonPicAt + <0, 0, 0.8>, MoonPicAt, 240, 140, 45.1) #break
  #case (4) PinCamera(<ValveC.x, ValveC.y, ValveWheelZ + 0.7>, <ValveC.x, ValveC.y, ValveWheelZ>, 240.3, 128.3, 54) #break
  #case (5) PinCamera(TapAt + <0, 0.45, 1.75>, HandleTop, 245, 113, 50) #break
  #case (6) PinCamera(PicCC + <-0.05, 0.05, 1.0>, PicCC, 240, 160, 50.5) #break
  #case (7) PinCamera(<LooseAt.x + 0.05, 1.3, LooseAt.z + 0.9>, LooseAt, 275, 118, 39) #break
  #case (8) PinCamera(<SandX, 1.35, WallC + 1.25>, SandMid, 252, 135, 54) #break
#end

object { MainRoom #if (OnlyWheel) no_image #end }
// Under the lifted board, the hole: earth in the floor's gap, darker under the boards' edges, the far
// side's cut face catching the light.
#if (View = 7 & BoardUp)
  box { <-LooseL / 2, 0, -LooseW / 2>, <LooseL / 2, 0.0006, LooseW / 2>
    texture { pigment { granite scale 0.01 color_map { [0 srgb <0.07, 0.05, 0.035>] [1 srgb <0.16, 0.12, 0.08>] } } normal { granite 0.5 scale 0.004 } finish { diffuse 0.8 } }
    texture { pigment { boxed scale <LooseL / 2, 1, LooseW / 2> color_map { [0 srgbt <0, 0, 0, 0.1>] [0.12 srgbt <0, 0, 0, 0.6>] [0.3 srgbt <0, 0, 0, 1>] [1 srgbt <0, 0, 0, 1>] } } finish { diffuse 0.8 } }
    translate LooseAt }
  box { <-LooseL / 2, 0, -LooseW / 2 - 0.001>, <LooseL / 2, 0.0012, -LooseW / 2 + 0.012>
    texture { pigment { srgb C_Floor * 0.75 } finish { diffuse 0.8 } } translate LooseAt }
#end
#if (View = 7) object { LooseFloor } #end
#if (OnlyWheel) object { ValveWheel } #end
MainLights()
// Close, the player's own lamp lights the thing a little from the front.
#if (View >= 1)
  light_source { CamEye + CamUp * 0.25 - CamRight * 0.15, srgb <1, 0.82, 0.6> * 0.3 shadowless }
#end

#if (Debug)
  ShowAt("moon", MoonPicAt) ShowAt("handle", CHandleAt) ShowAt("key", CKeyAt) ShowAt("valve", ValveC)
  ShowAt("doorL", <CDoorX1, 1.2, WallC>) ShowAt("doorR", <CDoorX0, 1.2, WallC>)
  ShowAt("tapTop", HandleTop) ShowAt("spout", TapAt + <0, -0.075, 0.05>) ShowAt("basin", <SinkX, SinkY - 0.085, TapAt.z + 0.05>)
  ShowAt("picR", <PicCC.x - PicCW / 2 - 0.045, PicCC.y, WallC>) ShowAt("socket", <-RoomX + DeskD - SocketAt.z, SocketAt.y, SocketAt.x + DeskZ>)
  ShowAt("needleA", LooseAt + <-0.085, 0, -0.06>) ShowAt("needleB", LooseAt + <-0.085 - 0.13 * sin(radians(10)), 0, 0.07>) ShowAt("stone", LooseAt + <0.04, 0, 0>)
  ShowAt("loose", LooseAt) ShowAt("rugFar", RugAt - z * 0.35) ShowAt("rugNear", RugAt + z * 0.35) ShowAt("rugMid", RugAt)
  ShowAt("pit", <SandX - 0.14, SandH - 0.04, WallC + SandD - SandD / 2>) ShowAt("heap", <SandX + 0.24, SandH, WallC + SandD / 2>)
  ShowAt("sandL", <SandX + SandW / 2, SandH, WallC + SandD>) ShowAt("sandR", <SandX - SandW / 2, SandH, WallC + SandD>)
#end

// Through the open door, the side room as its own set has it; its wall C and door are left out
// (this room's skin stands in for them).
#if (CSwing > 0 & !OnlyWheel)
  #include "side_room.inc"
  light_group {
    object { SideRoom clipped_by { plane { z, SC - 0.06 } } }
    SideLight()
    global_lights on
  }
#end
