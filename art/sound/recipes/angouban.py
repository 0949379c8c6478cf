"""The cipher disk's inner ring turning under the finger: a brass dial ticking over its notches on a soft rub."""
from lib import *

FILE = "angouban.wav"
SEED = 1807
LOOP = True
LEVEL = -20


def make(rng):
    D, TICKS, MAT, F0, Q = 1.2, 6, 'brass', 2600, 90
    # ticks of the ring's notches on a whole number of steps, so the loop is exact
    n = int(round(D * SR))
    x = np.zeros(n)
    for k in range(TICKS):
        c = strike(rng, MAT, F0 * rng.uniform(0.97, 1.03), 0.85, q=Q)
        place(x, (k + 0.5) * D / TICKS + 0.004 * rng.uniform(), c, rng.uniform(0.7, 1.0), wrap=True)
    rub = cfilt(white(rng, D), 800, 6000) * 0.03
    return room(x + rub, 0.2, wrap=True)
