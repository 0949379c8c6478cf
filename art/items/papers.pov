// Flat paper things, almost facing the player so that what is written on them reads.
//   Thing: 1 note fragment 1 (left half), 2 note fragment 2 (right half), 3 the joined notes,
//          4 photo front, 5 photo back, 6 paper scrap front, 7 paper scrap back.
#include "kit.inc"
#include "paper.inc"
#ifndef (Thing) #declare Thing = 1; #end
#declare NW = 0.16; #declare NH = 0.15;
#declare Shown = union {
  #switch (Thing)
    #case (1) object { TornSheet(NW / 2, NH, "tex/notes.png", 0, 0.5, 1) rotate z * 4 } #break
    #case (2) object { TornSheet(NW / 2, NH, "tex/notes.png", 0.5, 1, -1) rotate z * -3 } #break
    #case (3) object { TornSheet(NW / 2, NH, "tex/notes.png", 0, 0.5, 1) }
              object { TornRightHalf(NW / 2, NH, "tex/notes.png", 0.0012) } #break
    #case (4) object { PhotoCard("tex/photo_front.png") rotate z * -3 } #break
    #case (5) object { PhotoCard("tex/photo_back.png") rotate z * 3 } #break
    #case (6) object { TornSheet(0.1, 0.1, "tex/scrap_front.png", 0, 1, -1) rotate z * -5 } #break
    #case (7) object { TornSheet(0.1, 0.1, "tex/scrap_back.png", 0, 1, 1) rotate z * 5 } #break
  #end
};
// The viewer writes the item's name over the lower part of its frame: the notes are framed with
// room below them (Below, a part of their height) so that the grid's last row stays clear of it,
// and small enough that their top stays inside the viewer's frame.
#declare Below = 0; #declare Fill = 0.94;
#if (!Icon) #switch (Thing)
  #case (1) #case (2) #declare Below = 0.14; #declare Fill = 0.72; #break
  #case (3) #declare Below = 0.2; #break
#end #end
#declare Lo = min_extent(Shown); #declare Hi = max_extent(Shown);
#declare Fit = union {
  object { Shown }
  #if (Below > 0) box { <Lo.x, Lo.y - Below * (Hi.y - Lo.y), Lo.z>, <Hi.x, Lo.y, Hi.z> } #end
};
ItemView(Shown, Fit, -6, -10, Fill)
