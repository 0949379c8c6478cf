"""The locker door slammed: thin sheet iron booms and rattles."""
from lib import *

FILE = "locker_close.wav"
SEED = 1227


def make(rng):
    slam = strike(rng, "metal", 140, 0.65, q=200, thud=0.7)
    rat = seq(0.3, [(0.02 * i, strike(rng, "iron", 900 * rng.uniform(0.9, 1.1), 0.8), 0.5 ** i) for i in range(5)])
    return room(seq(1.4, [(0, slam, 1.0), (0.01, rat, 0.3), (0.02, latch(rng, 2100, "iron"), 0.4)]))
