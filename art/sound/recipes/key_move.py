"""The poker nudging the key along the top of the shelf: the iron tip taps the
brass key, which skids over the dusty wood, rocking on its bow."""
from lib import *

FILE = "key_move.wav"
SEED = 1332


def make(rng):
    d = 0.3
    e = ramp(d, [(0, 0.4), (0.03, 1), (d, 0)])
    skid = slide(rng, d, 300, 5000, 500, "wood", 1.0, e)
    dust = grains(rng, d, 600, (0.0005, 0.002), 1500, 9000, e, 0.8)
    ev = [(0, strike(rng, "iron", 1200, 0.8, q=40), 0.6), (0.03, skid, 0.45), (0.03, dust, 0.3)]
    for k in range(3):  # the key's bow knocking down as it rocks
        ev.append((0.08 + 0.07 * k + 0.02 * rng.uniform(), clap(rng, 2200 * rng.uniform(0.9, 1.1), hard=0.8, damp=1.5), 0.3))
    return room(seq(0.9, ev))
