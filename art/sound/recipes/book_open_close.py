"""The old book opened or shut: the cover flops and the pages whisper."""
from lib import *

FILE = "book_open_close.wav"
SEED = 1322


def make(rng):
    return room(seq(0.6, [(0, rustle(rng, 0.22, "paper", ramp(0.22, [(0, 0.3), (0.1, 1), (0.22, 0)])), 0.4),
                          (0.15, lp(white(rng, 0.08) * expdec(0.08, 0.015), 900), 1.0), (0.15, strike(rng, "wood", 200, 0.3), 0.3)]))
