"""Paper pieces put together: a quick, crisp crinkle as the torn edges meet,
and the fingers pressing them flat on the table."""
from lib import *

FILE = "memo2.wav"
SEED = 1324


def make(rng):
    d = 0.16
    e = ramp(d, [(0, 0.6), (0.02, 1), (0.1, 0.6), (d, 0)])
    crinkle = grains(rng, d, 1400, (0.0003, 0.0025), 2000, 12000, e, 1.0)
    press = lp(clap(rng, 300, hard=0.2, damp=1.5), 1500, 2)
    return room(seq(0.6, [(0, crinkle, 1.0), (0.17, press, 0.35),
                          (0.17, rustle(rng, 0.06, "paper", expdec(0.06, 0.015)), 0.3)]))
