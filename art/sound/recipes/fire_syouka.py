"""Water thrown on the fire: a splash, then steam hissing out of the embers."""
from lib import *

FILE = "fire_syouka.wav"
SEED = 1414


def make(rng):
    d = 1.4
    e = ramp(d, [(0, 0), (0.05, 1), (0.5, 0.7), (d, 0)])
    hiss = bp(white(rng, d), 1500, 9000) * e * (1 + 0.3 * lfo(rng, d, 12))
    spl = bubbles(rng, 0.3, 200, (300, 1500), expdec(0.3, 0.08))
    sizzle = crackles(rng, d, 40, e)
    return room(seq(d, [(0, norm(hiss), 0.7), (0, spl, 0.6), (0, sizzle, 0.3)]))
