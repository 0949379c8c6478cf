"""The cipher disk's outer ring turning: a larger wooden ring ticking lower and quicker."""
from lib import *

FILE = "angouban2.wav"
SEED = 1808
LOOP = True
LEVEL = -20


def make(rng):
    D, TICKS, MAT, F0, Q = 1.0, 7, 'wood', 900, 30
    # ticks of the ring's notches on a whole number of steps, so the loop is exact
    n = int(round(D * SR))
    x = np.zeros(n)
    for k in range(TICKS):
        c = strike(rng, MAT, F0 * rng.uniform(0.97, 1.03), 0.85, q=Q)
        place(x, (k + 0.5) * D / TICKS + 0.004 * rng.uniform(), c, rng.uniform(0.7, 1.0), wrap=True)
    rub = cfilt(white(rng, D), 800, 6000) * 0.03
    return room(x + rub, 0.2, wrap=True)
