"""The front door's ruler lock opens: the tumblers drop one by one, then the heavy bolt slides back."""
from lib import *

FILE = "key_open3.wav"
SEED = 1204


def make(rng):
    ev = [(0.05 * i, latch(rng, 2000 + 300 * i, "brass", n=1), 0.35) for i in range(5)]
    ev += [(0.27, slide(rng, 0.25, 300, 4000, 700, "iron", 0.9), 0.5),
           (0.5, strike(rng, "iron", 300, 0.75, thud=0.7), 1.0)]
    return room(seq(1.2, ev))
