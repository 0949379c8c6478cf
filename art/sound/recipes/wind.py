"""Wind round the keeper's house: a low rush that swells in gusts and the
hollow howl of the eaves, whose tone wanders a little."""
from lib import *

FILE = "wind2.wav"
SEED = 2002
RATE = 22050
LOOP = True
LEVEL = -15
D = 28.0


def make(rng):
    gust = 0.5 + 0.5 * lfo(rng, D, 0.15)
    rush = cfilt(coloured(rng, D, -4.5), 80, 1200) * (0.3 + gust)
    howl = zeros(D)
    for f, q in [(310, 14), (440, 18), (620, 16), (880, 20)]:
        e = np.clip(0.2 + lfo(rng, D, 0.2), 0, None) * gust
        howl += cpeak(white(rng, D), f * rng.uniform(0.97, 1.03), q) * e
    hiss = cfilt(white(rng, D), 1500, 6000) * gust ** 2
    return norm(rush) + 0.5 * norm(howl) + 0.08 * norm(hiss)
