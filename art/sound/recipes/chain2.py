"""The chain let go: it runs back through the hole in the wall, a rushing
jangle of light links on each other that thins out, and the last links slap
the stone."""
from lib import *

FILE = "chain2.wav"
SEED = 1703


def make(rng):
    d = 0.5
    ev = []
    t = 0.0
    while t < d:
        # dense at first, thinner as the chain runs out
        f = rng.uniform(2500, 6000)
        ev.append((t, strike(rng, "metal", f, 0.95, q=25), rng.uniform(0.2, 0.6) * (1 - 0.5 * t / d)))
        t += rng.exponential(0.004 + 0.03 * t / d)
    rush = friction(rng, d, 1500, 8000, ramp(d, [(0, 1), (d, 0)]), 1.2, 200)
    ev.append((0, rush, 0.25))
    ev.append((d + 0.02, clap(rng, 1200, hard=0.8, damp=1.2), 0.5))
    ev.append((d + 0.07, clap(rng, 1300, hard=0.8, damp=1.5), 0.25))
    return room(seq(1.3, ev))
