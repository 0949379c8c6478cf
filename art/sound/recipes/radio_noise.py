"""An old valve radio between stations: hiss in a narrow band, crackles, a faint whistle drifting."""
from lib import *

FILE = "radio1.wav"
SEED = 1805
RATE = 22050
LOOP = True
LEVEL = -11


def make(rng):
    d = 10.0
    hiss = cfilt(white(rng, d), 300, 3800, 3) * (1 + 0.25 * lfo(rng, d, 4))
    cr = grains(rng, d, 25, (0.0005, 0.004), 300, 5000, wrap=True, ampsd=1.0)
    t = tt(d)
    f = 1300 + 40 * lfo(rng, d, 0.4)
    whistle = np.sin(2 * np.pi * np.cumsum(f) / SR)
    whistle = cfilt(whistle, 500, 3000) * (0.5 + 0.5 * lfo(rng, d, 0.3))
    x = norm(hiss) + 0.25 * cr + 0.05 * whistle + 0.06 * np.sin(2 * np.pi * 100 * t)
    return x
