"""The item panel turning a row, or the viewer opening: a shorter, lighter swish."""
from lib import *

FILE = "sha00.wav"
SEED = 1604
LEVEL = -25


def make(rng):
    d = 0.18
    e = ramp(d, [(0, 0), (0.03, 1), (0.1, 0.4), (d, 0)])
    return bp(white(rng, d), 900, 8000) * e
