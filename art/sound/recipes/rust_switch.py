"""A rusted slider forced: it grates a short way and jams."""
from lib import *

FILE = "rust_switch.wav"
SEED = 1223


def make(rng):
    g = creak(rng, 0.12, (260, 120), 850, "iron", q=30, jitter=0.5)
    return room(seq(0.5, [(0, g, 0.7), (0, friction(rng, 0.12, 600, 5000, None, 1.2), 0.3), (0.1, strike(rng, "wood", 300, 0.7, thud=0.4), 1.0)]))
