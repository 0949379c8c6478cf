"""One of the locker's small switches pressed: a springy metal snap."""
from lib import *

FILE = "locker_switch.wav"
SEED = 1229


def make(rng):
    return room(seq(0.25, [(0, latch(rng, 3200, "metal", n=1), 0.6), (0.004, strike(rng, "iron", 1250, 0.85, q=90), 1.0)]))
