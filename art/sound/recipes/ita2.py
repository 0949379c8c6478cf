"""The box's board laid back: thin wood dropped flat onto its slot with a dry
tap, then nudged the last bit home with a short rub (lifting it out, the
rub comes first)."""
from lib import *

FILE = "ita2.wav"
SEED = 1313


def make(rng):
    d = 0.09
    s = slide(rng, d, 500, 5000, 480, "wood", 0.8, ramp(d, [(0, 0), (0.02, 1), (d, 0)]))
    return room(seq(0.6, [(0, clap(rng, 420, hard=0.5, damp=1.1), 1.0), (0, lp(white(rng, 0.03) * expdec(0.03, 0.006), 400), 0.3),
                          (0.07, s, 0.35), (0.07 + d, clap(rng, 520, hard=0.5, damp=1.8), 0.2)]))
