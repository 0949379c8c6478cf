"""Bake the sound recipes into assets/sound/.

    bake.py [NAME ...]   bake every recipe, or those whose name contains NAME

A recipe is art/sound/recipes/<handle>.py.  It names its output FILE, its
SEED and a make(rng) that returns the signal; optional: HANDLES (when one file
serves several handles), RATE, LOOP, LEVEL (dBFS of its loudest 100 ms),
LENGTH (exact seconds).  A file whose recipe and models are unchanged since
its last bake is skipped (hashes in baked.txt).
"""
import hashlib
import importlib.util
import os
import subprocess
import sys
import tempfile
from multiprocessing import Pool

import numpy as np
from scipy.io import wavfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "sound")
RECIPES = os.path.join(HERE, "recipes")
STAMPS = os.path.join(HERE, "baked.txt")
sys.path.insert(0, HERE)
import lib  # noqa: E402

PEAK_ONESHOT = -3.0   # dBFS: headroom for several channels at once
PEAK_LOOP = -1.5


def recipe_names():
    return sorted(f[:-3] for f in os.listdir(RECIPES) if f.endswith(".py"))


def load(name):
    spec = importlib.util.spec_from_file_location("recipe_" + name,
                                                  os.path.join(RECIPES, name + ".py"))
    m = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(m)
    m.HANDLES = getattr(m, "HANDLES", [name + "_sound"])
    m.RATE = getattr(m, "RATE", 44100)
    m.LOOP = getattr(m, "LOOP", False)
    m.LEVEL = getattr(m, "LEVEL", -18.0)
    m.LENGTH = getattr(m, "LENGTH", None)
    return m


def model_hash():
    h = hashlib.sha256()
    # only what makes the samples: the tools that look at them may change freely
    for f in ("bake.py", "lib.py", "music.py"):
        h.update(open(os.path.join(HERE, f), "rb").read())
    return h.hexdigest()


def recipe_hash(name, base):
    src = open(os.path.join(RECIPES, name + ".py"), "rb").read()
    return hashlib.sha256(base.encode() + src).hexdigest()[:16]


def loudness(x):
    """Level of the loudest 100 ms, weighted against the lows."""
    m = x if x.ndim == 1 else x.mean(axis=1)
    w = lib.hp(m, 150, 1)
    k = max(1, int(0.1 * lib.SR))
    if len(w) <= k:
        return 10 * np.log10(np.mean(w ** 2) + 1e-20)
    p = np.convolve(w ** 2, np.ones(k) / k, "valid")
    return 10 * np.log10(np.max(p) + 1e-20)


def finish_oneshot(x, level, length):
    x = lib.hp(x, 20, 2)
    a = np.abs(x) if x.ndim == 1 else np.abs(x).max(axis=1)
    pk = a.max()
    on = np.nonzero(a > pk * lib.db(-50))[0]
    first = max(0, on[0] - int(0.0005 * lib.SR))
    last = np.nonzero(a > pk * lib.db(-45))[0][-1]
    x = x[first:last + 1]
    x = lib.fade(x, 0.0005, min(0.03, len(x) / lib.SR / 4)) if x.ndim == 1 else \
        np.stack([lib.fade(x[:, c], 0.0005, min(0.03, len(x) / lib.SR / 4))
                  for c in range(x.shape[1])], 1)
    if length is not None:
        n = int(round(length * lib.SR))
        if len(x) > n:
            x = lib.fade(x[:n], 0, 0.04)
        x = np.concatenate([x, np.zeros((n - len(x),) + x.shape[1:])])
    g = min(lib.db(level - loudness(x)), lib.db(PEAK_ONESHOT) / np.max(np.abs(x)))
    return x * g


def finish_loop(x, level):
    if x.ndim == 1:
        x = lib.cfilt(x - x.mean(), lo=20)
    else:
        x = np.stack([lib.cfilt(x[:, c] - x[:, c].mean(), lo=20) for c in range(2)], 1)
    m = x if x.ndim == 1 else x.mean(axis=1)
    rms = 10 * np.log10(np.mean(lib.cfilt(m, lo=150, order=1) ** 2) + 1e-20)
    g = min(lib.db(level - rms), lib.db(PEAK_LOOP) / np.max(np.abs(x)))
    return x * g


def to_int16(x):
    return np.clip(np.round(x * 32767), -32768, 32767).astype(np.int16)


def bake_one(name):
    m = load(name)
    lib.set_rate(m.RATE)
    # the recipe took its own copy of SR when it imported lib, from whatever this worker baked
    # before: give it its own rate, or a bake would depend on which worker it fell to
    m.SR = lib.SR
    rng = np.random.default_rng(m.SEED)
    x = np.asarray(m.make(rng), dtype=float)
    x = finish_loop(x, m.LEVEL) if m.LOOP else finish_oneshot(x, m.LEVEL, m.LENGTH)
    path = os.path.join(OUT, m.FILE)
    if m.FILE.endswith(".mp3"):
        with tempfile.TemporaryDirectory() as td:
            tmp = os.path.join(td, "a.wav")
            wavfile.write(tmp, m.RATE, to_int16(x))
            subprocess.run(["lame", "--quiet", "-b", "128", "-q", "2", "--noreplaygain",
                            tmp, path], check=True)
    else:
        wavfile.write(path, m.RATE, to_int16(x))
    return name, m.FILE, len(x) / m.RATE


def main(args):
    os.makedirs(OUT, exist_ok=True)
    names = recipe_names()
    if args:
        names = [n for n in names if any(a in n for a in args)]
    base = model_hash()
    stamps = {}
    if os.path.exists(STAMPS):
        for line in open(STAMPS):
            k, v = line.split()
            stamps[k] = v
    todo = []
    for n in names:
        f = load(n).FILE
        if stamps.get(n) == recipe_hash(n, base) and os.path.exists(os.path.join(OUT, f)):
            continue
        todo.append(n)
    print(f"{len(names)} recipes, {len(todo)} to bake")
    with Pool(os.cpu_count()) as p:
        for name, f, dur in p.imap_unordered(bake_one, todo):
            stamps[name] = recipe_hash(name, base)
            print(f"  {f:40s} {dur:7.3f} s")
    with open(STAMPS, "w") as fh:
        for k in sorted(stamps):
            if k in recipe_names():
                fh.write(f"{k} {stamps[k]}\n")
    # the bank: which file each handle loads
    rows = []
    for n in recipe_names():
        m = load(n)
        rows += [(h, m.FILE) for h in m.HANDLES]
    with open(os.path.join(OUT, "bank.txt"), "w") as fh:
        for h, f in sorted(rows):
            fh.write(f"{h} {f}\n")


if __name__ == "__main__":
    main(sys.argv[1:])
