"""A screw turned out: the screwdriver ratchets and the thread squeaks in the wood."""
from lib import *

FILE = "neji.wav"
SEED = 1328


def make(rng):
    d = 0.6
    e = ramp(d, [(0, 0.5), (0.1, 1), (0.5, 1), (d, 0)])
    sq = creak(rng, d, (180, 260), 2100, "metal", q=40, env=e)
    ev = [(0, sq, 0.4), (0, friction(rng, d, 1500, 8000, e, 1.0), 0.15)] + [(0.15 * i, latch(rng, 2800, "metal", n=1), 0.3) for i in range(4)]
    ev.append((0.6, strike(rng, "metal", 3100, 0.9, q=200), 0.5))
    return room(seq(1.0, ev))
