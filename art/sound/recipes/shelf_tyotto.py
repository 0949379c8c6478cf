"""A locked shelf's doors tugged twice: the two leaves knock loosely in their
frame and the catch inside stops them with a small metal clack."""
from lib import *

FILE = "shelf_tyotto.wav"
SEED = 1216


def make(rng):
    ev = []
    for t0, g in ((0.0, 1.0), (0.21, 0.8)):
        for i in range(3):   # the leaves rattle against the frame
            t = t0 + 0.018 * i + 0.004 * rng.uniform()
            ev.append((t, strike(rng, "pine", 260 * rng.uniform(0.85, 1.2), 0.55, q=10), g * 0.75 ** i))
        ev.append((t0 + 0.006, latch(rng, 2400, "iron", 0.8, n=1), 0.25 * g))
    return room(seq(0.6, ev))
