"""The sheet-iron locker door opening: the catch, then a thin metal squeal of the hinge."""
from lib import *

FILE = "locker_open.wav"
SEED = 1226


def make(rng):
    hinge = creak(rng, 0.45, (70, 150), 1100, "metal", q=200, env=ramp(0.45, [(0, 0), (0.05, 1), (0.4, 0.5), (0.45, 0)]))
    return room(seq(1.0, [(0, latch(rng, 1900, "iron"), 0.7), (0.02, strike(rng, "metal", 170, 0.6, q=150), 0.5), (0.08, hinge, 0.35)]))
