"""The spilt ink wiped up: a cloth smearing over wet boards."""
from lib import *

FILE = "ink.wav"
SEED = 1504
RATE = 22050
LEVEL = -21


def make(rng):
    d = 2.2
    e = (0.3 + 0.7 * np.abs(np.cos(np.pi * tt(d) / 0.55))) * ramp(d, [(0, 1), (0.1, 1), (1.9, 1), (d, 0)])
    return room(seq(d, [(0, rustle(rng, d, "cloth", e, rate=1500), 0.8), (0, friction(rng, d, 300, 2500, e, 0.8), 0.3)]))
