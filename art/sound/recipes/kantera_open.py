"""The lantern's little tin door opened: a squeak and a tinny click."""
from lib import *

FILE = "kantera_open.wav"
SEED = 1426


def make(rng):
    return room(seq(0.5, [(0, latch(rng, 3300, "metal", n=1), 0.6), (0.02, creak(rng, 0.18, (250, 400), 2500, "metal", q=200), 0.25),
                          (0.2, strike(rng, "metal", 1700, 0.85, q=300), 0.7)]))
