"""The bottle held under the running tap: water gulping in, its note rising as it fills."""
from lib import *

FILE = "bottle_kumu.wav"
SEED = 1517
RATE = 22050


def make(rng):
    d = 1.5
    t = tt(d)
    ev = []
    for k in range(9):
        tk = 0.15 * k
        ev.append((tk, bubble(350 * 1.5 ** (k / 8) * rng.uniform(0.95, 1.05), 0.2, 1.0), 1.0))
    x = seq(d, ev)
    x = norm(x) + 0.25 * norm(bp(white(rng, d), 800, 5000) * ramp(d, [(0, 1), (1.3, 1), (d, 0)]))
    return room(x)
