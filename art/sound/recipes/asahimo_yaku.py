"""The hemp rope burnt through with the candle: fibres fizzing and snapping in the flame."""
from lib import *

FILE = "asahimo_yaku.wav"
SEED = 1501


def make(rng):
    d = 2.2
    e = ramp(d, [(0, 0.7), (0.2, 0.6), (1.2, 1), (1.9, 0.6), (d, 0)])
    fz = bp(white(rng, d), 2000, 9000) * e * (1 + 0.5 * lfo(rng, d, 20))
    return room(seq(d, [(0, norm(fz), 0.4), (0, crackles(rng, d, 50, e), 0.6), (1.8, rustle(rng, 0.3, "rope"), 0.4)]))
