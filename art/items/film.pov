// A tin of film, its strip pulled out.
#include "kit.inc"
#include "film.inc"
#declare Shown = object { Film };
ItemView(Shown, Shown, 20, 42, 0.9)
