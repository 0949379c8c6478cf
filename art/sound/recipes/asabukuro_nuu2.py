"""The needle driven into the sack: a crunch of coarse hemp fibres giving way
round the needle, then the thick rope dragged through after it with a low,
catching rasp."""
from lib import *

FILE = "asabukuro_nuu2.wav"
SEED = 1516
RATE = 22050


def make(rng):
    pierce = grains(rng, 0.06, 1500, (0.0005, 0.003), 400, 5000, expdec(0.06, 0.02), 0.8)
    d = 0.4
    e = ramp(d, [(0, 0), (0.05, 1), (0.3, 0.8), (d, 0)])
    drag = creak(rng, d, (30, 60), 200, "pine", q=3, jitter=0.5, env=e, bright=2000)
    fibre = rustle(rng, d, "rope", e, rate=400)
    return room(seq(0.9, [(0, pierce, 1.0), (0.005, clap(rng, 350, hard=0.3, damp=1.5), 0.4),
                          (0.14, lp(fibre, 2500, 2), 0.7), (0.14, drag, 0.5)]))
