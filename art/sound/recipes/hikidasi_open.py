"""A wooden drawer pulled out on dry runners, knocking against its stop."""
from lib import *

FILE = "hikidasi_open.wav"
SEED = 1205


def make(rng):
    s = slide(rng, 0.42, 150, 3000, 170, "wood", 0.7, ramp(0.42, [(0, 0.7), (0.01, 1), (0.32, 0.9), (0.42, 0)]))
    stop = strike(rng, "wood", 190, 0.5, thud=0.5)
    return room(seq(0.9, [(0, s, 0.7), (0.4, stop, 0.8)]))
