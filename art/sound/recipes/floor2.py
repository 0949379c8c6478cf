"""A wooden board lowered back (the floor board, the side room's painting off its nail): a rub and a knock."""
from lib import *

FILE = "070217_xx1115_xxx_floor2.wav"
SEED = 1326
RATE = 22050
HANDLES = ['floor2_sound', 'sub_c_kaiga_sound']


def make(rng):
    return room(seq(0.7, [(0, slide(rng, 0.15, 200, 3000, 250, "pine", 0.5), 0.35), (0.04, strike(rng, "pine", 190, 0.5, thud=0.6), 1.0),
                          (0.1, strike(rng, "pine", 230, 0.55), 0.3)]), 0.3)
