"""The stone block in the wall lifting: stone grinding on stone, grit trickling."""
from lib import *

FILE = "stone.wav"
SEED = 1316
RATE = 22050


def make(rng):
    d = 1.5
    e = ramp(d, [(0, 0.8), (0.02, 1), (1.2, 0.8), (d, 0)])
    gr = creak(rng, d, (30, 18), 180, "stone", jitter=0.6, env=e)
    grit = rustle(rng, d, "gravel", e, rate=300)
    return room(seq(d + 0.3, [(0, gr, 0.8), (0, friction(rng, d, 100, 1500, e, 1.2), 0.5), (0, grit, 0.2)]), 0.3)
