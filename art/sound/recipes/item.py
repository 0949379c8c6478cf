"""The item panel sliding open or shut: a soft swish of a drawn cloth panel."""
from lib import *

FILE = "sha01.wav"
SEED = 1603
LEVEL = -24


def make(rng):
    d = 0.28
    e = ramp(d, [(0, 0), (0.06, 1), (0.2, 0.5), (d, 0)])
    return seq(d, [(0, bp(white(rng, d), 500, 6000) * e, 0.5), (0, rustle(rng, d, "cloth", e, rate=700), 0.3)])
