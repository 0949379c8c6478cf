"""A small thing set into its place (the handle into the desk, the candle into a holder): a tap and a settling rattle."""
from lib import *

FILE = "totte_drop.wav"
SEED = 1423


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "brass", 1100, 0.7, q=120), 0.7), (0, strike(rng, "wood", 350, 0.6), 0.7),
                          (0.05, strike(rng, "brass", 1200, 0.8, q=120), 0.2)]))
