"""The small wooden box's lid lifted open: a dry peg-hinge creak as the lid
tips up and the soft tock of its edge leaving the rim."""
from lib import *

FILE = "wood_tyotto.wav"
SEED = 1309


def make(rng):
    d = 0.2
    hinge = creak(rng, d, (120, 220), 1400, "wood", q=10, env=ramp(d, [(0, 0), (0.03, 1), (d, 0.3)]))
    return room(seq(0.6, [(0, clap(rng, 700, hard=0.55, damp=1.8), 0.5), (0.02, hinge, 0.45),
                          (0.2, clap(rng, 650, hard=0.45, damp=2.0), 0.25)]))
