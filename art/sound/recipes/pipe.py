"""A valve wheel turned on the copper pipe: a stiff squeal and a knock through the pipe."""
from lib import *

FILE = "pipe.wav"
SEED = 1509


def make(rng):
    sq = creak(rng, 0.4, (120, 70), 900, "iron", q=80, env=ramp(0.4, [(0, 0.5), (0.1, 1), (0.4, 0)]))
    return room(seq(1.0, [(0, sq, 0.5), (0.4, strike(rng, "brass", 420, 0.7, q=500), 1.0)]))
