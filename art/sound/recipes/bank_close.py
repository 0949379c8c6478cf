"""The heavy safe door swung shut: hinge groan, steel slam, the bolt dropping in."""
from lib import *

FILE = "081219_xxx068_d50.wav"
SEED = 1208
RATE = 22050


def make(rng):
    slam = strike(rng, "iron", 180, 0.75, q=120, thud=1.0)
    rattle = seq(0.3, [(0.025 * i, strike(rng, "iron", 1100 * rng.uniform(0.9, 1.1), 0.85, q=80), 0.6 ** i) for i in range(4)])
    return room(seq(1.4, [(0, slam, 1.0), (0.01, rattle, 0.2), (0.12, latch(rng, 1500, "iron"), 0.4)]))
