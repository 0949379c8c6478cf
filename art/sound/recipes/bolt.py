"""A bolt undone with the wrench: the jaws bite, it cracks loose, a few ratchet turns."""
from lib import *

FILE = "bolt.wav"
SEED = 1510


def make(rng):
    ev = [(0, strike(rng, "iron", 1000, 0.85, q=100), 0.6), (0.05, creak(rng, 0.08, (300, 150), 1200, "iron", q=40), 0.8)]
    ev += [(0.2 + 0.12 * i, latch(rng, 2300, "iron", n=1), 0.4) for i in range(3)]
    ev.append((0.58, strike(rng, "iron", 1900, 0.9, q=200), 0.5))
    return room(seq(1.0, ev))
