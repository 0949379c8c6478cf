"""A board pushed off (the nailed board coming away, the woodpile shoved
aside): rough pine scraping over wood, then the long board falls flat, one
end landing and then the other, and rocks to rest on the floor."""
from lib import *

FILE = "wood2.wav"
SEED = 1302
RATE = 22050


def make(rng):
    d = 0.3
    s = slide(rng, d, 250, 4500, 220, "pine", 1.2, ramp(d, [(0, 0.8), (0.02, 1), (d, 0.5)]))
    # a plank is long: its two ends meet the floor a moment apart, then it rocks
    ev = [(0, s, 0.55), (d, clap(rng, 180, hard=0.55, damp=0.8), 1.0),
          (d + 0.055, clap(rng, 150, hard=0.5, damp=0.8), 0.8),
          (d + 0.14, clap(rng, 200, hard=0.6, damp=1.2), 0.3),
          (d + 0.19, clap(rng, 210, hard=0.6, damp=1.4), 0.15),
          (d, lp(white(rng, 0.08) * expdec(0.08, 0.02), 200), 0.4)]
    return room(seq(1.3, ev), 0.3)
