#!/usr/bin/python3
"""No picture is wholly transparent but the hit areas' own: a baked picture left empty is a render
that lost its subject (an object kept out of the picture with the rest of its room), and the game
would draw nothing where a thing should be.

    blank.py SOURCE_ROOT
"""
import os
import subprocess
import sys

root = sys.argv[1]
# The pictures that tappable areas lie over: empty on purpose.
empty_by_design = {'img/sikaku.png', 'img/sikaku@2x.png'}

assets = os.path.join(root, 'assets')
pngs = sorted(os.path.join(d, f) for d, _, files in os.walk(assets) for f in files if f.endswith('.png'))
out = subprocess.run(['identify', '-format', '%[fx:maxima.a] %i\n'] + pngs,
                     capture_output=True, text=True, check=True).stdout
blank = []
for line in out.splitlines():
    alpha, path = line.split(' ', 1)
    name = os.path.relpath(path, assets)
    if float(alpha) == 0 and name not in empty_by_design:
        blank.append(name)
for name in blank:
    print(f'{name}: every pixel is transparent')
print(f'{len(pngs)} pictures read, {len(blank)} blank')
sys.exit(1 if blank else 0)
