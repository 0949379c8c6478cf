"""A bolt undone with the wrench: the jaws bite with a clink, the rusted thread
cracks loose with a short iron groan, and the wrench ratchets back for two
more turns, the pawl buzzing over its teeth."""
from lib import *

FILE = "bolt.wav"
SEED = 1510


def make(rng):
    ev = [(0, strike(rng, "iron", 1400, 0.85, q=60), 0.5),
          (0.04, creak(rng, 0.12, (220, 90), 800, "iron", q=20, env=ramp(0.12, [(0, 1), (0.12, 0.3)])), 0.9),
          (0.04, clap(rng, 500, hard=0.9, damp=1.5), 0.7)]
    for k, t in enumerate((0.3, 0.55)):
        for j in range(5):  # the pawl over the ratchet's teeth, quick and even
            ev.append((t + 0.011 * j, clap(rng, 3200 * rng.uniform(0.95, 1.05), hard=0.95, damp=2.5), 0.35 * (0.9 ** j)))
        ev.append((t + 0.07, friction(rng, 0.08, 600, 3000, expdec(0.08, 0.03), 0.8, 80), 0.1))
    return room(seq(1.2, ev))
