"""The chain let go: it runs back into the wall with a quick jangle."""
from lib import *

FILE = "chain2.wav"
SEED = 1703


def make(rng):
    ev = []
    t = 0.0
    while t < 0.45:
        ev.append((t, strike(rng, "iron", rng.uniform(1200, 2800), 0.9, q=120), rng.uniform(0.4, 1.0)))
        t += rng.uniform(0.015, 0.04)
    return room(seq(0.8, ev))
