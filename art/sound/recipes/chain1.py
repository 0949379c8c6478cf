"""The chain pulled down: the links clatter out of the wall under the hand."""
from lib import *

FILE = "chain1.wav"
SEED = 1702


def make(rng):
    d = 1.6
    ev = []
    t = 0.0
    while t < 1.5:
        ev.append((t, strike(rng, "iron", rng.uniform(1100, 2400), 0.9, q=120), rng.uniform(0.3, 0.8) * (1 - t / 2)))
        t += rng.uniform(0.03, 0.08)
    return room(seq(d, ev))
