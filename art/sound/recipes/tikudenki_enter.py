"""The accumulator's enter button: a stiff bakelite button pressed home with a deep clunk."""
from lib import *

FILE = "tikudenki_enter.wav"
SEED = 1401


def make(rng):
    return room(seq(0.4, [(0, strike(rng, "plastic", 420, 0.7, thud=0.5), 1.0), (0.01, strike(rng, "iron", 1400, 0.85, q=80), 0.35)]))
