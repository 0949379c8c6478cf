"""A wooden door (or cabinet) opening: the latch clicks free and the hinges creak."""
from lib import *

FILE = "c_door_open.wav"
SEED = 1210


def make(rng):
    hinge = creak(rng, 0.55, (25, 70), 520, "wood", env=ramp(0.55, [(0, 0), (0.08, 1), (0.45, 0.7), (0.55, 0)]))
    return room(seq(1.1, [(0, latch(rng, 2400, "brass"), 0.7), (0.06, strike(rng, "wood", 160, 0.5), 0.4),
                          (0.12, hinge, 0.5), (0.15, whoosh(rng, 0.5, 150, 900), 0.15)]))
