"""The cloth held out of the window into the downpour: rain pattering on soaked cloth, the cloth flapping in the wind."""
from lib import *

FILE = "080417_060122_d50_vesk.wav"
SEED = 1806
RATE = 22050
LOOP = True
LEVEL = -16


def make(rng):
    d = 8.0
    drops = grains(rng, d, 500, (0.002, 0.008), 150, 3500, wrap=True, ampsd=0.6)
    flap_e = np.clip(lfo(rng, d, 2.5), 0, None) ** 2
    flap = cfilt(white(rng, d), 100, 1500) * flap_e
    rain = cfilt(coloured(rng, d, -2), 400, 7000)
    return room(drops + 0.5 * norm(flap) + 0.35 * norm(rain), 0.2, wrap=True)
