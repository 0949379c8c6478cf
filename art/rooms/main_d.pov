// Wall D of the main room and its close-ups: one set, a camera for each view.
// View: 0 the wall, 1 the desk, 2 the right drawer's handle socket, 3 the radio, 4 the stove.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#ifndef (Debug) #declare Debug = 0; #end
// With one of these set, nothing but that thing shows (its own picture, which the game moves)
#ifndef (OnlyKnob) #declare OnlyKnob = 0; #end
#ifndef (OnlyHandle) #declare OnlyHandle = 0; #end
#ifndef (OnlyFrontLog) #declare OnlyFrontLog = 0; #end
#ifndef (OnlyStove) #declare OnlyStove = 0; #end
#declare DSolo = (OnlyKnob | OnlyHandle | OnlyFrontLog | OnlyStove);
#include "main_room.inc"

// From the desk's, radio's and stove's own frames (OnD) to the room's
#macro DeskPoint(P) <-RoomX + DeskD - P.z, P.y, P.x + DeskZ> #end
#macro RadioPoint(P) <-RoomX + DeskD * 0.5 + RadioD / 2 - P.z, P.y + DeskTop, P.x + DeskZ - 0.15> #end
#macro StovePoint(P) <-RoomX + StoveD + 0.2 - P.z, P.y, P.x + StoveZ> #end
#declare Socket = DeskPoint(SocketAt);
#declare Knob2 = RadioPoint(FaceAt(KnobUV[1].x, KnobUV[1].y) - z * 0.019);
#declare FireMid = StovePoint(<0, (FireY0 + FireY1) / 2, 0.05>);
#switch (View)
  #case (0) WallCamera(4) #break
  #case (1) PinCamera(<0.1, 1.9, 1.4>, DeskPoint(<0.0, 0.7, 0>), 214, 165, 46) #break
  #case (2) PinCamera(Socket + <1.6, 0.35, 0>, Socket, 201.5, 143.25, 57) #break
  #case (3) PinCamera(<Knob2.x + 2.3, Knob2.y, Knob2.z>, Knob2, 242.3, 147.3, 12.2) #break
  #case (4) PinCamera(<FireMid.x + 1.6, 1.35, FireMid.z - 0.28>, FireMid, 275, 180, 49.6) #break
#end

object { MainRoom #if (DSolo) no_image #end }
#if (OnlyKnob) object { RadioKnob() translate FaceAt(KnobUV[1].x, KnobUV[1].y) - z * 0.0005 OnD(DeskZ - 0.15, DeskD * 0.5 + RadioD / 2) translate y * DeskTop } #end
#if (OnlyHandle) object { HandleFitted translate SocketAt - z * 0.008 OnD(DeskZ, DeskD) } #end
#if (OnlyFrontLog) object { FrontLogObj OnD(StoveZ, StoveD + 0.2) } #end
#if (OnlyStove) object { StoveShell clipped_by { plane { z, 0.066 } } OnD(StoveZ, StoveD + 0.2) } #end
MainLights()
#if (View >= 1)
  light_source { CamEye + CamUp * 0.25 - CamRight * 0.15, srgb <1, 0.82, 0.6> * 0.3 shadowless }
#end

#if (Debug)
  ShowAt("socket", Socket) ShowAt("knob2", Knob2) ShowAt("fire", FireMid) ShowAt("memo2", DeskPoint(<DrawerR[1] - 0.004 - 0.15, DrawerY0, 0.24 - DrawerOut>))
  ShowAt("knob1", RadioPoint(FaceAt(KnobUV[0].x, KnobUV[0].y) - z * 0.019)) ShowAt("knob3", RadioPoint(FaceAt(KnobUV[2].x, KnobUV[2].y) - z * 0.019))
  ShowAt("power", RadioPoint(FaceAt(PowerUV.x, PowerUV.y)))
  ShowAt("radioMid", RadioPoint(<0, RadioH / 2, 0>))
  ShowAt("drawerL", DeskPoint(<(DrawerL[0] + DrawerR[0]) / 2, (DrawerY0 + DrawerY1) / 2, -0.018>))
  ShowAt("drawerR", DeskPoint(<(DrawerL[1] + DrawerR[1]) / 2, (DrawerY0 + DrawerY1) / 2, -0.018>))
  ShowAt("drawerRout", DeskPoint(<(DrawerL[1] + DrawerR[1]) / 2, (DrawerY0 + DrawerY1) / 2, -0.018 - DrawerOut>))
  ShowAt("drawerLout", DeskPoint(<(DrawerL[0] + DrawerR[0]) / 2, (DrawerY0 + DrawerY1) / 2, -0.018 - DrawerOut>))
  ShowAt("pokerTop", <-RoomX + 0.05, 0.99, StoveZ - 0.5>) ShowAt("pokerMid", <-RoomX + 0.06, 0.6, StoveZ - 0.5>) ShowAt("pokerFoot", <-RoomX + 0.07, 0.25, StoveZ - 0.5>)
  ShowAt("scoop", StovePoint(ScoopAt))
  ShowAt("doorC", <CDoorX1, 1.0, WallC>) ShowAt("doorC0", <CDoorX0, 1.0, WallC>)
  ShowAt("log", StovePoint(BackLogAt)) ShowAt("hingeR", StovePoint(<FireX + 0.03, 0.4, 0.035>))
#end

#if (CSwing > 0 & !DSolo)
  #include "side_room.inc"
  light_group {
    object { SideRoom clipped_by { plane { z, SC - 0.06 } } }
    SideLight()
    global_lights on
  }
#end
