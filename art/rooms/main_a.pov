// Wall A of the main room and its close-ups: one set, a camera for each view.
// View: 0 the wall, 1 the front door, 2 its handle, 3 the lock plate, 4 the ruler lock, 5 the chest,
// 6 its slider lock, 7 the box with the nailed slot, 8 the picture.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "main_room.inc"

#declare Slot14 = <RulerX0 + 13 * Pitch, RulerY + ColumnH / 2, WallA - DoorT - 0.024>;
#declare LockMid = ChestAt + LockAt + <0, -0.045, 0>;
#switch (View)
  #case (0) PicCamera(<0, 0.89, -0.25>, <0, 0.89, WallA>, 63.8) #break
  #case (1) PinCamera(<0.02, 1.15, 1.5>, <0, 1.45, WallA - 0.05>, 235, 85, 64.2) #break
  #case (2) PinCamera(PlateAt + <0.0, 0.12, -0.9>, PlateAt, 235, 220, 40) #break
  #case (3) PinCamera(Slot14 + <0.0, 0.02, -0.535>, Slot14, 252.2, 82, 34) #break
  #case (4) PinCamera(Slot14 + <0.0, 0.0, -0.4552>, Slot14, 235.15, 90, 20.4) #break
  #case (5) PinCamera(LockMid + <-0.12, 0.7, -1.15>, LockMid, 280, 195, 50) #break
  #case (6) PinCamera(ChestAt + LockAt + <0.0, 0.08, -0.52>, ChestAt + LockAt + <0, -0.04, -0.02>, 245, 149, 30) #break
  #case (7) PinCamera(BoxAt + <0.03, SlotY + 0.35, -0.65>, BoxAt + <0, SlotY, 0>, 250, 108, 42) #break
  #case (8) PinCamera(PicC + <0.08, 0.05, -1.53>, PicC - z * 0.024, 230, 125, 40) #break
#end

object { MainRoom }
WallLamp(LampA1)
WallLamp(LampA2)
RoomLight()
// Close, the player's own lamp lights the thing a little from the front.
#if (View >= 2)
  light_source { CamEye + CamUp * 0.3 * vlength(CamEye - (View = 5 ? LockMid : CamEye + CamAhead)) - CamRight * 0.1, srgb <1, 0.82, 0.6> * 0.35 shadowless }
#end
#if (Outside) object { Porch } #end
#if (View = 4 & Columns)
  #for (I, 0, 4)
    // alone, a column stands in the middle slot, where its picture is cut
    #local Slot = (OnlyColumn > 0 ? 14 : ColumnSlots[I]);
    object { Column(I + 1) translate <RulerX0 + (Slot - 1) * Pitch, RulerY, -0.024 - DoorT + WallA> #if (OnlyColumn > 0 & OnlyColumn != I + 1) no_image #end }
  #end
#end

// alone, a slider is drawn outside the room, which is kept out of the picture whole
#if (OnlySlider > 0)
  object { Slider(OnlySlider) translate <(OnlySlider - 2) * 0.04, -0.04, -0.006> + LockAt + ChestAt }
#end

#declare Face = WallA - DoorT - 0.005;
ShowAt("screw1", <Screw1At.x, Screw1At.y, Face>)
ShowAt("screw2", <Screw2At.x, Screw2At.y, Face>)
ShowAt("glassTL", <PicC.x - GlassW / 2, PicC.y + GlassH / 2, WallA - 0.024>)
ShowAt("glassBR", <PicC.x + GlassW / 2, PicC.y - GlassH / 2, WallA - 0.024>)
ShowAt("slotL", BoxAt + <-0.16, SlotY + 0.05, 0>)
ShowAt("slotR", BoxAt + <0.16, SlotY - 0.05, 0>)
ShowAt("book", BoxAt + <0.02, SlotY - SlotH / 2, 0.03 + BookW / 2>)
ShowAt("sack", ChestAt + <0.03, 0.15, ChestD / 2>)
