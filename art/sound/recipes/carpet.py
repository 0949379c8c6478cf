"""The carpet turned back: a heavy woven cloth swishing through the air and flopping down."""
from lib import *

FILE = "carpet.wav"
SEED = 1308
RATE = 22050


def make(rng):
    e = ramp(0.6, [(0, 0.7), (0.03, 1), (0.45, 0.8), (0.6, 0)])
    sw = rustle(rng, 0.6, "cloth", e, rate=1500)
    flop = lp(white(rng, 0.12) * expdec(0.12, 0.03), 500)
    return room(seq(1.0, [(0, sw, 0.6), (0, whoosh(rng, 0.5, 100, 700), 0.4), (0.5, norm(flop), 0.8)]), 0.3)
