"""The accumulator's dial turned a step: a rotary detent clicking into its notch."""
from lib import *

FILE = "tikudenki_switch.wav"
SEED = 1402


def make(rng):
    return room(seq(0.3, [(0, scrape(rng, 0.03, 2000, 8000, "brass", 2600), 0.2), (0.025, strike(rng, "brass", 1800, 0.9, q=150), 1.0),
                          (0.03, strike(rng, "plastic", 600, 0.7), 0.3)]))
