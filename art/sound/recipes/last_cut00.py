"""A ruler column moved one notch: a tiny brass detent tick (it repeats fast while dragging)."""
from lib import *

FILE = "last_cut00.wav"
SEED = 1520
LEVEL = -22


def make(rng):
    return seq(0.05, [(0, strike(rng, "brass", 3300, 0.95, q=80), 1.0)])
