"""A radio knob turned a notch: a little scrape of the shaft in its bush and a
dry bakelite click of the detent; the plastic damps it at once."""
from lib import *

FILE = "radio_mawasu.wav"
SEED = 1424


def make(rng):
    return room(seq(0.3, [(0, friction(rng, 0.05, 2000, 8000, None, 0.5), 0.2), (0.04, clap(rng, 1500, hard=0.85, damp=2.2), 1.0),
                          (0.047, clap(rng, 2200, hard=0.9, damp=2.5), 0.3)]), 0.15)
