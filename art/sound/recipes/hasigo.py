"""The ladder set up into the ceiling hatch: its top lands on the hatch's
frame, one rail and then the other, the rungs rattle in their joints, and its
feet scuff into place on the floor with a low bump; dead, dry pine, no ring."""
from lib import *

FILE = "hasigo.wav"
SEED = 1317
RATE = 22050


def make(rng):
    ev = [(0, clap(rng, 230, hard=0.55, damp=1.1), 1.0), (0.04, clap(rng, 250, hard=0.55, damp=1.1), 0.7)]
    for k in range(4):  # the rungs settling in the rails
        ev.append((0.07 + 0.028 * k + 0.01 * rng.uniform(), clap(rng, rng.uniform(500, 800), hard=0.7, damp=2.0),
                   0.3 * 0.7 ** k))
    d = 0.12
    feet = slide(rng, d, 150, 1500, 160, "pine", 1.2, ramp(d, [(0, 0), (0.02, 1), (d, 0.5)]))
    ev += [(0.2, feet, 0.3), (0.2 + d, lp(clap(rng, 110, hard=0.4), 1000, 2), 0.45)]
    return room(seq(1.2, ev), 0.3)
