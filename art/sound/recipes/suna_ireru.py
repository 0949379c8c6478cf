"""Sand scooped into the sewn sack: a pour of sand whispering into hemp."""
from lib import *

FILE = "suna_ireru.wav"
SEED = 1507


def make(rng):
    d = 1.0
    e = ramp(d, [(0, 0.7), (0.02, 1), (0.7, 0.8), (d, 0)])
    return room(seq(d, [(0, rustle(rng, d, "sand", e, rate=6000), 1.0), (0, rustle(rng, d, "cloth", e, rate=300), 0.25)]), 0.3)
