#!/usr/bin/python3
"""Every picture sits where it was baked for: a state picture cut out of a full-screen render must be
placed on the rectangle it was cut from, and a picture must not be stretched to a size it wasn't
drawn at (unless the game shows it at several sizes on purpose). Reads the shot lists and the
named rectangles of the game's views.

    placements.py SOURCE_ROOT
"""
import glob
import os
import re
import sys

root = sys.argv[1]
shots = {}
for path in glob.glob(os.path.join(root, 'art', 'shots', '*.txt')):
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        parts = line.split('#', 1)[0].split()
        if len(parts) < 3:
            continue
        w, h = (float(v) for v in parts[2].split('x'))
        crop = next((o[5:] for o in parts[3:] if o.startswith('crop=')), None)
        shots[parts[0]] = {'where': f'{os.path.basename(path)}:{n}', 'frame': (w, h),
                           'crop': [float(v) for v in crop.split(',')] if crop else None}

sources = [p for ext in ('cpp', 'hpp') for p in glob.glob(os.path.join(root, 'src', 'game', '**', '*.' + ext), recursive=True)]
number = r'-?[0-9.]+'
rect = re.compile(rf'(?:constexpr|const)\s+(?:engine::)?Rect\s+(\w+)\s*\{{\s*({number})\s*,\s*({number})\s*,\s*({number})\s*,\s*({number})\s*\}}')
use = re.compile(rf'picture\(\s*"([^"]+)"\s*,\s*(\w+|\{{\s*{number}\s*,\s*{number}\s*,\s*{number}\s*,\s*{number}\s*\}})\s*\)')

uses = {}
for path in sources:
    text = open(path, encoding='utf-8').read()
    named = {m[1]: [float(m[i]) for i in range(2, 6)] for m in rect.finditer(text)}
    for m in use.finditer(text):
        arg = m[2]
        r = [float(v) for v in arg.strip('{}').split(',')] if arg.startswith('{') else named.get(arg)
        if r is not None and m[1] in shots:
            uses.setdefault(m[1], []).append((r, f'{os.path.relpath(path, root)}:{text.count(chr(10), 0, m.start()) + 1}'))

faults = []
for picture, placed in sorted(uses.items()):
    shot = shots[picture]
    sizes = {(r[2], r[3]) for r, _ in placed}
    for r, where in placed:
        close = lambda a, b: all(abs(x - y) <= 0.6 for x, y in zip(a, b))
        if shot['crop'] and shot['frame'] == (480, 320):
            if not close(shot['crop'], r):
                faults.append(f'{where}: {picture} is placed at {r} but cut from {shot["crop"]} ({shot["where"]})')
        elif len(sizes) == 1:
            drawn = shot['crop'][2:] if shot['crop'] else shot['frame']
            if not close(drawn, r[2:]):
                faults.append(f'{where}: {picture} is drawn {drawn[0]:g}x{drawn[1]:g} but shown {r[2]:g}x{r[3]:g} ({shot["where"]})')
for f in faults:
    print(f)
print(f'{sum(map(len, uses.values()))} placements checked, {len(faults)} wrong')
sys.exit(1 if faults else 0)
