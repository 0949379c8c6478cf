"""The front door's lock plate opened: a hinged brass cover flips up and tinkles."""
from lib import *

FILE = "soto_huta_open.wav"
SEED = 1420


def make(rng):
    return room(seq(0.7, [(0, latch(rng, 2700, "brass"), 0.6), (0.05, creak(rng, 0.12, (200, 300), 2000, "brass", q=150), 0.25),
                          (0.18, strike(rng, "brass", 1300, 0.8, q=400), 1.0)]))
