"""The sack of sand hung on the chain: links jangling as the weight hauls the chain up through the wall."""
from lib import *

FILE = "chain.wav"
SEED = 1701


def make(rng):
    d = 2.0
    e = ramp(d, [(0, 0.3), (0.2, 1), (1.8, 0.8), (d, 0)])
    ev = [(0, strike(rng, "iron", 600, 0.7, thud=0.5), 0.7)]
    t = 0.2
    while t < 1.9:
        ev.append((t, strike(rng, "iron", rng.uniform(1200, 2600), 0.9, q=120), rng.uniform(0.2, 0.6)))
        t += rng.uniform(0.03, 0.09)
    return room(seq(d, ev) + 0.1 * friction(rng, d, 800, 6000, e, 1.0))
