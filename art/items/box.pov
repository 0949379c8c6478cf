// The wooden box in the viewer. Every state shares one camera (framed on the open box), so that
// the stones, the boards and the rim lie exactly on the open box.
//   Lid: 0 shut, 1 open.   Stones: 1 shows all four in their places.
//   Layer: 0 the box; 10 only the fitted board, 11 only the loosened board, 12 only the raised board.
// The stones' centres are the places the game gives (in the frame's points).
#include "kit.inc"
#ifndef (BoxFoot) #if (PicW = 270 & !Icon) #declare BoxFoot = 0.032; #end #end
#include "box.inc"
#include "tablet.inc"
#ifndef (Lid) #declare Lid = 0; #end
#ifndef (Stones) #declare Stones = 0; #end
#ifndef (Layer) #declare Layer = 0; #end
#declare Open = 170;  // laid right back on its hinges, so that it stays inside the viewer
#declare Yaw = -8; #declare Tilt = 30;
// framed on the box at its full depth, so that a raised foot leaves the stones' places where they were
#declare BoxFit = union { object { BoxBody } box { <-BoxW / 2, -BoxT, -BoxD / 2>, <BoxW / 2, BoxH, BoxD / 2> } BoxLidAt(Open, object { BoxLid scale <1, 1, 0.35> }) };
#declare Ghost = (Layer >= 10);
#declare Shown = union {
  object { BoxBody #if (Ghost) no_image #end }
  BoxLidAt((Lid ? Open : 0), object { BoxLid #if (Ghost) no_image #end })
  #if (Layer = 10) BoxBoard(0, Open) #end
  #if (Layer = 11) BoxBoard(1, Open) #end
  #if (Layer = 12) BoxBoard(2, Open) #end
  #if (!Lid & Layer = 0) BoxBoard(0, 0) #end
};
// the viewer's frame only: the popup and the icon frame the box whole
#if (PicW = 270 & !Icon) #declare PinPoint = <0, BoxBed + 0.01, 0>; #declare PinAt = <133.3, 123.5>; #end
ItemView(Shown, #if (PicW = 270 & !Icon) BoxFit #else Shown #end, Yaw, Tilt, 0.99)
#declare StoneAt = array[4] { <91.8, 140.5>, <105, 107.5>, <170.5, 106>, <165, 140> }
#if (Stones)
  #for (K, 1, 4)
    #declare P = OnItemPlane(StoneAt[K - 1].x, StoneAt[K - 1].y, BoxBed - 0.004 + StoneThick, Yaw, Tilt);
    #debug concat("stone ", str(K, 0, 0), " ", vstr(3, P, ",", 0, 4), "\n")
    union { StoneFragment(K) translate P InView(Yaw, Tilt) }
  #end
#end
