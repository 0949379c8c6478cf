"""The ruler lock's switch let go: the spring pushes it back with a lighter click."""
from lib import *

FILE = "last_switch2.wav"
SEED = 1519
LEVEL = -21


def make(rng):
    return room(seq(0.3, [(0, latch(rng, 2600, "brass", n=1), 0.5), (0.01, strike(rng, "brass", 1650, 0.85, q=120), 0.6)]))
