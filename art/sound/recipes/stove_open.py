"""The cast-iron stove door opened: the latch lifts and the small door swings on a rasping hinge."""
from lib import *

FILE = "metal_door_close_2.wav"
SEED = 1412


def make(rng):
    return room(seq(0.9, [(0, strike(rng, "iron", 700, 0.8, q=150), 0.8), (0.01, latch(rng, 1700, "iron"), 0.5),
                          (0.06, creak(rng, 0.35, (60, 120), 800, "iron", q=60), 0.35)]))
