"""The candle lit at the fire: the wick catches with a soft breathy flare."""
from lib import *

FILE = "rousoku.wav"
SEED = 1415


def make(rng):
    d = 0.6
    f = lp(white(rng, d), 1200) * ramp(d, [(0, 0), (0.05, 1), (0.2, 0.4), (d, 0)])
    return room(seq(d, [(0, norm(f), 0.8), (0.02, crackles(rng, 0.3, 30), 0.2)]))
