"""The front door finally opened: the big latch lifts and the old door swings wide on groaning hinges."""
from lib import *

FILE = "last_door.wav"
SEED = 1521
RATE = 22050


def make(rng):
    hinge = creak(rng, 1.2, (18, 45), 260, "wood", q=30, env=ramp(1.2, [(0, 0), (0.15, 1), (0.9, 0.8), (1.2, 0)]))
    return room(seq(1.8, [(0, latch(rng, 1300, "iron"), 0.7), (0.02, strike(rng, "iron", 420, 0.7, q=150), 0.5), (0.1, hinge, 0.6)]), 0.35)
