// The side room and its close-ups: one set, a camera for each view.
// View: 0 wall A, 1 wall B, 2 wall C, 3 wall D; 10 the crate, 11 the ladder's foot, 12 the ceiling,
// 13 the climb (on the ladder, looking up), 14 the climb's top (the attic from its stairwell);
// 20 the chain, 21 under the stone; 30 the connecting door, 31 its night picture, 32 the screwed
// picture, 33 the valve; 40 the cabinet, 41 the wood pile.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#if (View = 14)
  // the climb's top: the head through the floor of the attic, looking along it to its door
  #include "attic.inc"
  PicCamera(<(WellX0 + WellX1) / 2, 0.5, WellZ1 - 0.35>, <(WellX0 + WellX1) / 2, 0.75, AtC>, 66)
  object { Attic }
  AtticLight()
  light_source { CamEye - CamUp * 0.4, srgb <1, 0.66, 0.36> * 0.12 shadowless }
#else
#ifndef (Glimpse) #declare Glimpse = 0; #end
#if (Glimpse)
  // the main room behind the doorway, as its own set has it
  #include "main_room.inc"
#end
#include "side_room.inc"

// A camera at From that puts the point P at picture point (X, Y).
#macro PinCamera(From, P, X, Y, Angle) PinAim(From, P, X, Y, Angle) PicCamera(From, PinT, Angle) #end
#macro PinAim(From, P, X, Y, Angle)
  #local F = PicW / 2 / tan(radians(Angle / 2));
  #local T = P;
  #for (Pass, 1, 4)
    #local A0 = vnormalize(T - From);
    #local R0 = vnormalize(vcross(y, A0));
    #local U0 = vcross(A0, R0);
    #local D = vdot(P - From, A0);
    #local Px = PicW / 2 + F * vdot(P - From, R0) / D;
    #local Py = PicH / 2 - F * vdot(P - From, U0) / D;
    #local T = T - R0 * (X - Px) / F * D + U0 * (Y - Py) / F * D;
  #end
  #declare PinT = T; #declare PinFrom = From;
#end

#ifndef (Layer) #declare Layer = 0; #end
#declare LayerW = PicW; #declare LayerH = PicH;
#if (Layer)
  // the chain's sliding picture: a 156 x 384 part of the 480 x 320 frame, its corner at (159, -160)
  #declare PicW = 480; #declare PicH = 320;
#end
#switch (View)
  #case (0) PicCamera(<-1.2, 1.2, -1.58>, <-1.2, 1.2 - tan(radians(4)), -2.58>, 65) #break
  #case (1) PicCamera(<0.032, 1.042, -4.63>, <0.032 - 0.9262, 1.042 - 0.078, -4.63 + 0.3691>, 78) #break
  // wall C: through the doorway the main room's wall A, its picture pinned where the game lays its dirt
  #case (2) PinCamera(<-1.35, 1.15, -6.99>, <-0.913, 1.325, 3.1>, 238, 122, 47.1) #break
  // wall D from the doorway's corner, so that the wood pile runs across the floor and the ladder shows
  #case (3) PicCamera(<-2.5, 1.284, -1.63>, <-2.5 + 0.7619, 1.284 - 0.1936, -1.63 - 0.6182>, 70) #break
  #case (10) PinCamera(<CrateAt.x + 0.15, 1.3, CrateAt.z + 1.25>, CrateAt + <0, CrateH * 0.6, -CrateD / 2>, 262, 128, 52) #break
  #case (11) PinCamera(<HatchC.x + 0.15, 1.45, LadderFootZ + 1.0>, <HatchC.x, 1.3, LadderFootZ - 0.3>, 245, 165, 62) #break
  #case (12) PinCamera(<HatchC.x - 0.25, 1.45, HatchC.z + 0.75>, HatchC, 240, 135, 62) #break
  #case (13) PinCamera(<HatchC.x + 0.02, 1.55, LadderFootZ - 0.03>, <HatchC.x, SH, HatchC.z>, 240, 110, 72) #break
  #case (20) PinAim(<SB + 1.6, 1.75, ChainZ>, <SB, HoleY, ChainZ>, 237, 22, 60) #break
  #case (21) PinCamera(<SB + 1.25, 0.85, StoneZ + 0.05>, <SB - 0.1, 0.12, StoneZ>, 240, 150, 48) #break
  #case (30) PicCamera(<-1.0932, 1.2591, -3.6878>, <-1.0932 + 0.039, 1.2591 - 0.0589, -3.6878 + 0.9975>, 56.89) #break
  #case (31) PinCamera(MoonAt - z * 0.75, MoonAt, 240, 150, 40) #break
  #case (32) PinCamera(FrameC + <0.02, 0.03, -1.17>, FrameC - z * 0.012, 246, 137, 40) #break
  #case (33) PinCamera(<ValveC.x, ValveC.y, WheelZ - 1.0>, <ValveC.x, ValveC.y, WheelZ>, 242.3, 130.7, 62) #break
  #case (40) PinCamera(<CabFront - 1.25, 1.3, CabZ + 0.05>, <CabFront - 0.09, KnobY, CabZ>, 240, 146, 52) #break
  #case (41) PinCamera(<PileX - 1.7, 1.45, PileZ - 0.1>, <PileX, 0.08, PileZ>, 250, 110, 62) #break
#end
#if (View = 20)
  #if (Layer)
    // the same camera, narrowed to the layer's rectangle
    PicCamera(PinFrom, PinT, 60)
    #local Dc = CamAhead + CamRight * CamHalf * (2 * 237 / 480 - 1) + CamUp * CamHalf * (320 / 480) * (1 - 2 * 32 / 320);
    camera { perspective location CamEye direction Dc right CamRight * 2 * CamHalf * 156 / 480 up CamUp * 2 * CamHalf * 384 / 480 }
  #else
    PicCamera(PinFrom, PinT, 60)
  #end
#end
#if (BrickMask)
  // the wall in front of the chain's layers: the whole frame but the window under the hole
  #local T = 0.05;
  #local U0 = T * CamHalf * (2 * 150 / 480 - 1); #local U1 = T * CamHalf * (2 * 356 / 480 - 1);
  #local V0 = T * CamHalf * (320 / 480) * (1 - 2 * 251 / 320); #local V1 = T * CamHalf * (320 / 480) * (1 - 2 * 22 / 320);
  difference {
    box { <-1, -1, T>, <1, 1, T + 0.001> }
    box { <U0, V0, 0>, <U1, V1, 1> }
    pigment { srgb 0.5 } finish { emission 1 diffuse 0 }
    matrix <CamRight.x, CamRight.y, CamRight.z, CamUp.x, CamUp.y, CamUp.z, CamAhead.x, CamAhead.y, CamAhead.z, CamEye.x, CamEye.y, CamEye.z>
    no_shadow
  }
#end
object { SideRoom }
#if (ChainOn) object { ChainObj } #end
object { WheelObj }
SideLight()
// a faint fill from where the player stands, so that nothing facing them is a black void
light_source { CamEye + CamUp * 0.2, srgb <1, 0.85, 0.7> * 0.16 shadowless }
#if (View = 21)
  // the lamp's light reaching into the niche under the stone
  light_source { <SB + 0.05, 0.25, StoneZ>, srgb <1, 0.8, 0.6> * 0.12 shadowless }
#end
#if (View >= 10)
  // close, the player's own lamp lights the thing a little from the front
  light_source { CamEye + CamUp * 0.25 - CamRight * 0.1, srgb <1, 0.82, 0.6> * (View = 33 ? 0.3 : View = 21 ? 0.45 : 0.22) shadowless }
#end
#if (Glimpse)
  // its wall C is left out (this room's skin stands in for it), which keeps the render cheap;
  // a lining closes the doorway's reveal through the wall's thickness
  light_group {
    object { MainRoom clipped_by { plane { -z, -(WallC + 0.06) } } }
    WallLamp(LampA1)
    WallLamp(LampA2)
    RoomLight()
    global_lights off
  }

  union {
    Board(<CDoorX0 - 0.03, 0, SC>, <CDoorX0, CDoorH, WallC + 0.06>, C_SBeam)
    Board(<CDoorX1, 0, SC>, <CDoorX1 + 0.03, CDoorH, WallC + 0.06>, C_SBeam)
    Board(<CDoorX0 - 0.03, CDoorH, SC>, <CDoorX1 + 0.03, CDoorH + 0.03, WallC + 0.06>, C_SBeam)
    Board(<CDoorX0, -0.01, SC>, <CDoorX1, 0.015, WallC + 0.06>, C_SBeam * 1.3)
  }
#end

SideAt("door", <DoorMid, CDoorH / 2, SC>)
SideAt("doorTL", <CDoorX0, CDoorH, SC>)
SideAt("doorBR", <CDoorX1, 0, SC>)
SideAt("frame", FrameC)
SideAt("earL", FrameC - x * EarX)
SideAt("earR", FrameC + x * EarX)
SideAt("valve", <ValveC.x, ValveC.y, WheelZ>)
SideAt("stone", <SB, NSlotH / 2, StoneZ>)
SideAt("cabinet", <CabFront, CabY0 + CabH / 2, CabZ>)
SideAt("knot", <CabFront, KnobY, CabZ>)
SideAt("pile", <PileX, 0.1, PileZ>)
SideAt("crate", CrateAt + <0, CrateH / 2, -CrateD>)
SideAt("hatch", HatchC)
SideAt("chainhole", <SB, HoleY, ChainZ>)
SideAt("hook", <SB, HookY, ChainZ>)
SideAt("ladderfoot", <HatchC.x, 0, SA + 0.1 + LadderL * sin(radians(LadderLean))>)
#ifdef (PicC)
  SideAt("mainpic", PicC)
  SideAt("mainslot", BoxAt + <0, SlotY, 0>)
#end
#end
