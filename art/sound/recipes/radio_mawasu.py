"""A radio knob turned a notch: a bakelite click with a little scrape of the shaft."""
from lib import *

FILE = "radio_mawasu.wav"
SEED = 1424


def make(rng):
    return room(seq(0.3, [(0, friction(rng, 0.05, 2000, 8000, None, 0.5), 0.2), (0.04, strike(rng, "plastic", 1500, 0.85), 1.0)]))
