"""The projector's tin lid swung open on its hinge and tipping back."""
from lib import *

FILE = "gentouki_open.wav"
SEED = 1410


def make(rng):
    return room(seq(0.8, [(0, latch(rng, 2300, "metal"), 0.6), (0.03, creak(rng, 0.25, (110, 200), 1300, "metal", q=120), 0.3),
                          (0.3, strike(rng, "metal", 480, 0.7, q=250), 1.0)]))
