#!/usr/bin/python3
"""Lays the baked interface over a view the way the game places it, to judge it at the player's size.

    art/ui/mock.py [--back view.jpg] [--scale 2] -o sheet.png

Draws four screens: a wall view with arrows, panel and menu button; the panel open with a selection;
the menu open; the title; the ending's caption and buttons. Places follow the game's layout.
"""
import argparse
import os

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
A = os.path.join(ROOT, 'assets')
W, H = 480, 320


def pic(name, size=None, alpha=1.0, s=1):
    stem, ext = os.path.splitext(name)
    path = os.path.join(A, stem + ('@2x' if s == 2 else '') + ext)
    im = Image.open(path).convert('RGBA')
    if size:
        im = im.resize((round(size[0] * s), round(size[1] * s)), Image.LANCZOS)
    if alpha < 1:
        im.putalpha(im.getchannel('A').point(lambda v: int(v * alpha)))
    return im


def put(screen, im, x, y, s):
    screen.alpha_composite(im, (round(x * s), round(y * s)))


def base(back, s, dark=0.0):
    if back:
        im = Image.open(back).convert('RGBA').resize((W * s, H * s), Image.LANCZOS)
    else:
        im = Image.new('RGBA', (W * s, H * s), (52, 40, 32, 255))
    return im


def game(back, s, panel_open, menu_open):
    sc = base(back, s)
    put(sc, pic('img/ue_back.png', (W, H), 0.4, s), 0, 0, s)
    put(sc, pic('img/arrowLeft.png', (45, 60), 0.8, s), 5, 165, s)
    put(sc, pic('img/arrowRight.png', (45, 60), 0.8, s), 430, 165, s)
    if panel_open:
        put(sc, pic('img/itemPanel_003_43248.png', (425, 48), 1, s), 110, 224, s)
        put(sc, pic('img/rowChangeButton/rowChange_001_9696.png', (32, 32), 1, s), 110 + 346 - 16, 224 + 8, s)
        put(sc, pic('img/itemFrame_003_4848.png', (47.5, 47.5), 1, s), 110 + 70 - 23.75, 226, s)
    put(sc, pic('img/itemPanel_cover_960110.png', (W, 50), 1, s), 0, H - 50, s)
    put(sc, pic('img/panelButton_001_4848.png', (55, 55), 1, s), 55, H - 55, s)
    if menu_open:
        g = 50
        put(sc, pic('img/white_110400.png', (55, 205), 0.9, s), 0, g, s)
        for k, n in enumerate(('menu/menu_001', 'menu/bbs_001', 'menu/sound_002', 'menu/help_def')):
            put(sc, pic(f'img/{n}.png', (55, 55), 1, s), 0, g + 50 * k, s)
    put(sc, pic('img/modoru_4848.png', (55, 55), 1, s), 0, H - 55, s)
    return sc


def title(back, s):
    sc = base(back, s)
    put(sc, pic('img/pattern_001_b.png', None, 1, s), 12, 10, s)
    put(sc, pic('img/003_start_def_18060.png', None, 1, s), 20, 190, s)
    put(sc, pic('img/003_continue_def_18060.png', None, 1, s), 20, 250, s)
    put(sc, pic('img/menu/help_001.png', None, 0.6, s), 410, 180, s)
    put(sc, pic('img/menu/other_001.png', None, 0.6, s), 410, 245, s)
    return sc


def ending(back, s):
    sc = base(back, s)
    put(sc, pic('img/c_004_zzz_800300.png', (360, 135), 0.8, s), 60, 40, s)
    for k, n in enumerate(('menu/bbs_001', 'menu/menu_001', 'menu/other_001', 'menu/review_def')):
        put(sc, pic(f'img/{n}.png', (60, 60), 1, s), 10 + 65 * k, 250, s)
    return sc


def overlay(back, s, name, size, dim=True):
    sc = base(back, s)
    if dim:
        sc.alpha_composite(Image.new('RGBA', sc.size, (0, 0, 0, int(180 * 0.8))))
    im = pic(name, size, 1, s)
    put(sc, im, (W - size[0]) / 2, (H - size[1]) / 2 - 30, s)
    return sc


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--back')
    ap.add_argument('--scale', type=int, default=1)
    ap.add_argument('-o', required=True)
    ap.add_argument('--pages', action='store_true', help='the help pages and the tutorial card instead')
    a = ap.parse_args()
    s = a.scale
    if a.pages:
        shots = [overlay(a.back, s, f'img/help_{k}.jpg', (400, 255.5)) for k in range(1, 6)]
        card = title(a.back, s)
        card.alpha_composite(Image.new('RGBA', card.size, (0, 0, 0, 255)))
        put(card, pic('img/tutorial.jpg', (400, 256), 0.8, s), 40, 20, s)
        put(card, pic('img/003_play_over_18061.png', None, 0.8, s), 280, 236, s)
        shots.append(card)
    else:
        shots = [game(a.back, s, False, False), game(a.back, s, True, True), title(a.back, s), ending(a.back, s)]
    cols = 2
    rows = (len(shots) + 1) // 2
    sheet = Image.new('RGBA', (cols * W * s + 8, rows * H * s + 4 * rows), (10, 10, 10, 255))
    for i, im in enumerate(shots):
        sheet.alpha_composite(im, ((i % cols) * (W * s + 8), (i // cols) * (H * s + 4)))
    sheet.save(a.o)
    print(a.o)


if __name__ == '__main__':
    main()
