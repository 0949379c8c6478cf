"""The downpour outside: a bed of rain on roof and walls, drops on the
window, drips from the gutter into puddles; gusts swell it slowly.
Stereo, built round so it loops without a seam."""
from lib import *

FILE = "tm2_vesk003.wav"
SEED = 2001
RATE = 22050
LOOP = True
LEVEL = -13
D = 32.0


def side(rng, swell):
    bed = cfilt(coloured(rng, D, -1.5), 250, 7000)
    bed *= 1 + 0.35 * swell + 0.12 * lfo(rng, D, 1.5)
    roof = grains(rng, D, 2500, (0.0003, 0.002), 1500, 9000, wrap=True, ampsd=0.7)
    glass = bubbles(rng, D, 60, (2500, 6000), wrap=True, rise=(0.0, 0.1), ampsd=0.8)
    drips = bubbles(rng, D, 3.5, (500, 1400), wrap=True, rise=(0.1, 0.5), ampsd=0.5)
    low = cfilt(coloured(rng, D, -4), 60, 300) * (1 + 0.4 * swell)
    x = norm(bed) + 0.35 * roof + 0.12 * glass + 0.25 * drips + 0.3 * norm(low)
    return room(x, 0.3, 0.6, wrap=True)


def make(rng):
    swell = lfo(rng, D, 0.12)
    l, r = side(rng, swell), side(rng, swell)
    return np.stack([l, r], 1)
