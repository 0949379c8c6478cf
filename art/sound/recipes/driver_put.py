"""The handle let go after a tug on a locked door: its return spring snaps it
back, a small brass knock against the stop and a short buzz of the spring."""
from lib import *

FILE = "driver_put.wav"
SEED = 1212


def make(rng):
    knock = strike(rng, "brass", 1300, 0.8, q=60)
    # a coil spring: a few close, high partials that beat and die quickly
    t = tt(0.12)
    spring = sum(np.sin(2 * np.pi * f * t) for f in (3100, 3170, 4400)) * expdec(0.12, 0.025, 0.002)
    return room(seq(0.5, [(0, knock, 0.8), (0.004, clap(rng, 420, hard=0.6, damp=1.4), 0.4), (0.002, spring, 0.12)]))
