"""Nails drawn out of the board: iron squealing out of the wood, one and then another."""
from lib import *

FILE = "kugi_nuku.wav"
SEED = 1321


def make(rng):
    ev = []
    for i, t in enumerate([0.0, 0.45]):
        sq = creak(rng, 0.32, (900, 500), 1400, "metal", q=60, jitter=0.05, env=ramp(0.32, [(0, 0.4), (0.1, 1), (0.32, 0)]))
        ev += [(t, sq, 0.45), (t + 0.3, strike(rng, "iron", 2100, 0.9, q=150), 0.5)]
    ev.append((0.04, creak(rng, 0.7, (60, 40), 300, "pine"), 0.3))
    return room(seq(1.2, ev))
