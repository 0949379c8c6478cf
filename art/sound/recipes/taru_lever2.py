"""Under the lever: the water barrel knocked by it, a hollow wooden thump of
staves round a body of water, and the water slopping inside."""
from lib import *

FILE = "taru_lever2.wav"
SEED = 1512
RATE = 22050
LEVEL = -21


def make(rng):
    # the staves die fast; what stays is the dull air-and-water thump of the cask
    knock = clap(rng, 160, cavity=95, hard=0.45, damp=1.3)
    e = ramp(0.45, [(0, 0), (0.04, 1), (0.2, 0.5), (0.45, 0)])
    slosh = lp(friction(rng, 0.45, 150, 1400, e, 1.2, 12), 1200, 2)
    # a low bubble rings for most of a second: room for it to die, none born late
    glug = bubbles(rng, 1.2, 12, (150, 320), ramp(1.2, [(0, 1), (0.25, 1), (0.3, 0), (1.2, 0)]), (0.02, 0.08))
    return room(seq(1.4, [(0.01, knock, 1.0), (0.05, norm(slosh), 0.22), (0.09, lp(glug, 900, 2), 0.08)]), 0.3)
