"""A steel push switch on the safe: pressed down into its seat, firm and clean."""
from lib import *

FILE = "bank_switch.wav"
SEED = 1224


def make(rng):
    return room(seq(0.3, [(0, strike(rng, "iron", 1150, 0.85, q=120), 1.0), (0.008, latch(rng, 2500, "iron", n=1), 0.4)]))
