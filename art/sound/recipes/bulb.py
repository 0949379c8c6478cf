"""The faucet's tap handle turned: brass squeaking round its stiff spindle."""
from lib import *

FILE = "bulb.wav"
SEED = 1513


def make(rng):
    d = 1.0
    sq = creak(rng, d, (240, 160), 1300, "brass", q=60, env=ramp(d, [(0, 0), (0.1, 1), (0.8, 0.8), (d, 0)]))
    return room(seq(d + 0.2, [(0, sq, 0.6), (0, strike(rng, "brass", 900, 0.7, q=150), 0.4)]))
