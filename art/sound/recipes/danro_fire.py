"""The stove's fire, up close: logs crackling and snapping over a soft hiss.  It plays very low behind the door, so it is made loud."""
from lib import *

FILE = "danro_fire.wav"
SEED = 1803
RATE = 22050
LOOP = True
LEVEL = -11


def make(rng):
    d = 20.0
    burst = np.clip(0.4 + lfo(rng, d, 0.6), 0.05, None)
    c = crackles(rng, d, 45, burst, wrap=True, big=0.25)
    hiss = cfilt(white(rng, d), 2500, 9000) * (1 + 0.4 * lfo(rng, d, 2))
    return room(c + 0.12 * norm(hiss), 0.2, wrap=True)
