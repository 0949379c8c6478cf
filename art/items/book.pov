// The book in the viewer. Closed: 1 the closed book (its own frame). Otherwise the open book, every
// state sharing one camera so that the page pictures lie on the spreads:
//   Spread: 1 or 2, two spreads that alternate as the pages turn (the page blocks shift).
//   Page: which pages show: 0 blank, 1..4 the signs (1, 2 on the right page, 3, 4 on the left).
//   Layer: 0 the spread; 4 only the stub of the torn page; 5 only the scrap put back;
//          6 only the restored leaf, turned onto the left page.
#include "kit.inc"
#include "paper.inc"
#include "book.inc"
#ifndef (Closed) #declare Closed = 0; #end
#ifndef (Spread) #declare Spread = 1; #end
#ifndef (Page) #declare Page = 0; #end
#ifndef (Layer) #declare Layer = 0; #end
#declare Yaw = 0; #declare Tilt = 52;
#if (Closed)
  #declare Shown = object { BookClosed translate x * BookW / 2 rotate y * -15 };
  ItemView(Shown, Shown, -10, 40, 0.9)
#else
  #declare L = (Spread = 1 ? 0.002 : 0.006);
  #declare R = (Spread = 1 ? 0.006 : 0.002);
  #declare Spine = object { BookOpen("tex/page_blank.png", "tex/page_blank.png", 0.006, 0.006) };
  #declare Ghost = (Layer > 0);
  #declare Shown = union {
    #switch (Page)
      #case (1) object { BookOpen("tex/page_blank.png", "tex/page_1.png", L, R) #if (Ghost) no_image #end } #break
      #case (2) object { BookOpen("tex/page_blank.png", "tex/page_2.png", L, R) #if (Ghost) no_image #end } #break
      #case (3) object { BookOpen("tex/page_3.png", "tex/page_blank.png", L, R) #if (Ghost) no_image #end } #break
      #case (4) object { BookOpen("tex/page_4.png", "tex/page_blank.png", L, R) #if (Ghost) no_image #end } #break
      #else object { BookOpen("tex/page_blank.png", "tex/page_blank.png", L, R) #if (Ghost) no_image #end }
    #end
    // the stub: what is left of the torn page, its far part, the order line cut through
    #if (Layer = 4) BookSkin(1, R, "tex/page_stub.png", 0.34, 1, 1) #end
    // the scrap put back on the right page: its front (the sketch), filling the torn-out part
    #if (Layer = 5) BookSkin(1, R + 0.0004, "tex/scrap_front.png", 0, 0.36, 0) #end
    // the restored leaf turned over onto the left page: the order line whole
    #if (Layer = 6) BookSkin(-1, L, "tex/page_order.png", 0, 1, 1) #end
  };
  ItemView(Shown, Spine, Yaw, Tilt, 0.96)
  // A sign's picture is cut square from the page and has no alpha: where its corner passes the
  // page's curved edge it shows the viewer's dark panel, not black.
  #if (Page > 0 & !FitPass) background { srgb <0.2, 0.13, 0.07> } #end
#end
