"""Planks of the side room's woodpile laid down or put back: boards knocking together on the floor."""
from lib import *

FILE = "wood.wav"
SEED = 1301
RATE = 22050


def make(rng):
    ev = [(0, strike(rng, "pine", 140, 0.5, thud=0.8), 1.0), (0.07, strike(rng, "pine", 230, 0.6), 0.5),
          (0.16, strike(rng, "pine", 180, 0.55, thud=0.4), 0.6), (0.23, strike(rng, "pine", 310, 0.6), 0.3)]
    return room(seq(1.0, ev), 0.3)
