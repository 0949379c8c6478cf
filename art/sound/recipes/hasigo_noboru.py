"""Climbing the ladder: footsteps knocking on the wooden rungs."""
from lib import *

FILE = "hasigo_noboru.wav"
SEED = 1318
RATE = 22050


def make(rng):
    ev = []
    for i in range(4):
        t = 0.25 * i + 0.02 * rng.uniform()
        ev += [(t, strike(rng, "pine", 140 * rng.uniform(0.9, 1.15), 0.4, thud=0.7), 1.0 - 0.1 * i),
               (t + 0.01, rustle(rng, 0.08, "cloth"), 0.12)]
    return room(seq(1.4, ev), 0.3)
