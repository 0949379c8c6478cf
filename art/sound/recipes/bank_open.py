"""The heavy safe door opening: bolts withdraw with a clunk and the thick hinge groans."""
from lib import *

FILE = "081219_xxx067_d50.wav"
SEED = 1209
RATE = 22050


def make(rng):
    bolt = strike(rng, "iron", 260, 0.7, thud=0.6)
    hinge = creak(rng, 0.7, (18, 45), 320, "iron", q=60, env=ramp(0.7, [(0, 0), (0.1, 1), (0.6, 0.8), (0.7, 0)]))
    return room(seq(1.5, [(0, latch(rng, 1800, "iron"), 0.5), (0.03, bolt, 1.0), (0.2, hinge, 0.45)]))
