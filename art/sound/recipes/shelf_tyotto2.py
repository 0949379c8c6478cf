"""Under the shelf's rattle: its lock's tongue knocking in the keeper plate at
each of the two tugs, a dull, short iron clack (the tongue is held tight in
wood, so it cannot ring)."""
from lib import *

FILE = "shelf_tyotto2.wav"
SEED = 1218


def make(rng):
    ev = []
    for t0, g in ((0.008, 1.0), (0.218, 0.75)):   # with the leaves' two tugs
        ev.append((t0, strike(rng, "iron", 750, 0.7, q=12), g))
        ev.append((t0, clap(rng, 1400, hard=0.8, damp=1.3), 0.6 * g))
        ev.append((t0 + 0.014, clap(rng, 1500, hard=0.8, damp=1.6), 0.3 * g))
    return room(seq(0.8, ev))
