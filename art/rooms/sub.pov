// The side room and its close-ups: one set, a camera for each view.
// View: 0 wall A, 1 wall B, 2 wall C, 3 wall D (first layouts; only wall C is framed for its
// pictures). Close-ups to come: 10 the crate, 11 the ladder's foot, 12 the ceiling,
// 13 and 14 the climb (low, high); 20 the chain, 21 under the stone; 30 the connecting door,
// 31 its night picture, 32 the screwed picture, 33 the valve; 40 the cabinet, 41 the wood pile.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#ifndef (Glimpse) #declare Glimpse = 0; #end
#if (Glimpse)
  // the main room behind the doorway, as its own set has it
  #include "main_room.inc"
#end
#include "side_room.inc"

// A camera at From that puts the point P at picture point (X, Y).
#macro PinCamera(From, P, X, Y, Angle)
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
  PicCamera(From, T, Angle)
#end

#switch (View)
  #case (0) PinCamera(<-1.1, 1.3, SC - 0.25>, <HatchC.x, 1.2, SA>, 165, 150, 72) #break
  #case (1) PinCamera(<SD - 0.25, 1.3, -4.15>, <SB, 1.2, -4.15>, 240, 150, 72) #break
  // wall C: through the doorway the main room's wall A, its picture pinned where the game lays its dirt
  #case (2) PinCamera(<-1.35, 1.15, -6.99>, <-0.913, 1.325, 3.1>, 238, 122, 47.1) #break
  #case (3) PinCamera(<SB + 0.25, 1.3, -3.7>, <SD, 1.2, CabZ>, 240, 150, 72) #break
#end

object { SideRoom }
object { ChainObj }
object { WheelObj }
SideLight()
// a faint fill from where the player stands, so that nothing facing them is a black void
light_source { CamEye + CamUp * 0.2, srgb <1, 0.85, 0.7> * 0.16 shadowless }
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
