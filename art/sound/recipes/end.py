"""The end music: the slow piece of the ending screen (see music.py), which
loops while the ending stays up."""
import music

FILE = "xxx.mp3"
SEED = 1901
LOOP = True
LEVEL = -17


def make(rng):
    return music.render(rng)
