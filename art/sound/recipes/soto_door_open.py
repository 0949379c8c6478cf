"""The attic's outside door opened: a heavy weathered door dragging on its hinges."""
from lib import *

FILE = "soto_door_open.wav"
SEED = 1417
RATE = 22050


def make(rng):
    hinge = creak(rng, 0.8, (20, 60), 300, "wood", q=30, env=ramp(0.8, [(0, 0), (0.1, 1), (0.6, 0.8), (0.8, 0)]))
    return room(seq(1.4, [(0, latch(rng, 1500, "iron"), 0.6), (0.05, hinge, 0.6), (0.1, whoosh(rng, 0.8, 100, 900), 0.3)]), 0.3)
