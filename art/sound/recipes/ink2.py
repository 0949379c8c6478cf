"""Under the wiping: the ink squelching, small wet smacks in the cloth."""
from lib import *

FILE = "ink2.wav"
SEED = 1505
RATE = 22050
LEVEL = -24


def make(rng):
    d = 2.2
    return room(seq(d, [(0.1, bubbles(rng, 2.0, 14, (700, 2200), ramp(2.0, [(0, 1), (1.6, 1), (2.0, 0)])), 1.0)]))
