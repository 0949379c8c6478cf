"""The big iron key turned in the outside door: the heavy bolt shoots back."""
from lib import *

FILE = "soto_key2.wav"
SEED = 1422


def make(rng):
    return room(seq(0.9, [(0, creak(rng, 0.25, (90, 50), 700, "iron", q=40), 0.4), (0.24, strike(rng, "iron", 330, 0.75, thud=0.8), 1.0),
                          (0.26, latch(rng, 1600, "iron"), 0.4)]))
