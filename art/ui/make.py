#!/usr/bin/python3
"""Writes the interface pictures' SVG sources (art/ui/*.svg) and their shot list (art/shots/ui.txt).

    art/ui/make.py && scripts/bake ui/

A button and its pressed state are drawn side by side in one SVG and cut apart with crop=, so the
two always agree. The help pages live in help.py, the sheets and textures in sheets.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402,F403
import help as helppages  # noqa: E402
import sheets  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SHOTS = []


def write(name, w, h, body, seed=3):
    with open(os.path.join(HERE, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(svg(w, h, body, seed))


def shot(out, name, w, h, crop=None, extra=''):
    line = f'{out:44} ui/{name}.svg {w}x{h}'
    if crop:
        line += ' crop=' + ','.join(f'{v:g}' for v in crop)
    SHOTS.append(line + (' ' + extra if extra else ''))


def pair(normal, pressed, name, w, h, draw, seed=3):
    """draw(x, pressed) returns one state drawn in the box (x, 0, w, h)."""
    write(name, 2 * w, h, draw(0, False) + '\n' + draw(w, True), seed)
    shot(normal, name, 2 * w, h, (0, 0, w, h))
    shot(pressed, name, 2 * w, h, (w, 0, w, h))


# --- pictograms, drawn in a 30 x 30 box, light on dark ------------------------------------------------

def icon(kind, c=CREAM):
    s = f'fill="none" stroke="{c}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"'
    f = f'fill="{c}"'
    if kind == 'house':     # back to the title: the house's gable and its door
        return (f'<path d="M4,15 L15,5 L26,15" {s}/><path d="M7.5,13 V26 H22.5 V13" {s}/>'
                f'<path d="M12.5,26 V19 H17.5 V26" {s}/><path d="M20,8 V5 H23 V11" {s}/>')
    if kind == 'lamp':      # hints: a little oil lamp
        return (f'<path d="M15,4.5 C12.4,8 12.6,10.6 15,12 C17.4,10.6 17.6,8 15,4.5 Z" fill="{LAMP}"/>'
                f'<path d="M11,13 C10,16 10.4,19 12,20.5 H18 C19.6,19 20,16 19,13 Z" {s}/>'
                f'<path d="M9,24.5 C9,22 11,20.5 15,20.5 C19,20.5 21,22 21,24.5 Z" {f}/>'
                f'<path d="M7,26.5 H23" {s}/>')
    if kind == 'rain':      # ambience: a cloud with rain
        return (f'<path d="M8,17 C4,17 4,11 8.4,11 C9,6.6 15,5.4 17,9 C18.8,7 23.6,8 23.4,11.6 C27,12 27,17 23,17 Z" {s}/>'
                f'<path d="M10,20.5 L8.6,24.5 M15,20.5 L13.6,26 M20,20.5 L18.6,24.5" {s}/>')
    if kind == 'help':      # help: a question mark in a ring
        return (f'<circle cx="15" cy="15" r="11.5" {s}/>'
                f'<path d="M11.2,11.6 C11.2,7.4 18.8,7.4 18.8,11.6 C18.8,14.6 15,14.4 15,18" {s}/>'
                f'<circle cx="15" cy="22.3" r="1.6" {f}/>')
    if kind == 'star':      # review
        pts = []
        import math
        for k in range(10):
            r = 12 if k % 2 == 0 else 5.2
            a = -math.pi / 2 + k * math.pi / 5
            pts.append(f'{15 + r * math.cos(a):.2f},{16 + r * math.sin(a):.2f}')
        return f'<path d="M{" L".join(pts)} Z" {s}/>'
    if kind == 'light':     # more games: a small lighthouse and its beam
        return (f'<path d="M12.5,27 L13.6,12 H16.4 L17.5,27 Z" {s}/><path d="M12,12 H18 M13,9 H17 L15,6.5 Z" {s}/>'
                f'<path d="M18.5,9.5 L27,6 V13 Z" fill="{LAMP}" fill-opacity="0.8"/>'
                f'<path d="M11.5,9.5 L3,6 V13 Z" fill="{LAMP}" fill-opacity="0.45"/><path d="M8,27 H22" {s}/>')
    if kind == 'menu':      # the menu: three bars
        return f'<path d="M6,8.5 H24 M6,15 H24 M6,21.5 H24" {s}/>'
    if kind == 'bag':       # items: a satchel with its flap and strap
        return (f'<path d="M9,11 C9,4 21,4 21,11" {s}/><path d="M5,11 H25 L23.6,26 H6.4 Z" {s}/>'
                f'<path d="M5.4,11 C9,17 21,17 24.6,11" {s}/><rect x="13.4" y="14.4" width="3.2" height="4" rx="0.6" {f}/>')
    raise KeyError(kind)


def tile(x, w, h, pressed, kind, label, label_size=10.5):
    """A square button: a brass-rimmed timber tile, a pictogram and a short label."""
    d = 1 if pressed else 0
    c = LAMP if pressed else CREAM
    scale = (w - 24) / 30
    ix = x + (w - 30 * scale) / 2
    body = [f'<g filter="url(#shadow)">', wood(x + 2, 2 + d, w - 4, h - 5, r=6, pressed=pressed), '</g>',
            f'<g transform="translate({ix},{5 + d}) scale({scale:.3f})" filter="url({"#glow" if pressed else "#halo"})">'
            f'{icon(kind, c)}</g>']
    if label:
        body.append(text(x + w / 2, h - 8 + d, label, label_size, c, extra='filter="url(#halo)"'))
    return '\n'.join(body)


def plank(x, w, h, pressed, label, mark=None):
    """A long button: a timber plank with brass nails and a cream label (title screen)."""
    d = 1 if pressed else 0
    c = LAMP if pressed else CREAM
    body = ['<g filter="url(#shadow)">', wood(x + 3, 4 + d, w - 6, h - 10, r=5, pressed=pressed), '</g>',
            nail(x + 11, h / 2 - 1 + d), nail(x + w - 11, h / 2 - 1 + d)]
    tx = x + w / 2
    if mark == 'play':
        body.append(f'<path d="M{x + 40},{h / 2 - 8 + d} L{x + 53},{h / 2 - 1 + d} L{x + 40},{h / 2 + 6 + d} Z" fill="{LAMP if pressed else c}"/>')
        tx += 10
    body.append(text(tx, h / 2 + 6 + d, label, 19, c, extra=f'letter-spacing="3" filter="url({"#glow" if pressed else "#halo"})"'))
    return '\n'.join(body)


def arrow(x, w, h, pressed, direction):
    """A brass arrow on no ground, with a dark rim so that it reads on any wall."""
    fill = 'brassLit' if pressed else 'brass'
    if direction in ('left', 'right'):
        # drawn pointing left in a 45 x 60 box
        p = 'M6,30 L26,9 L26,21 L40,21 L40,39 L26,39 L26,51 Z'
        t = f'translate({x},0)' if direction == 'left' else f'translate({x + w},0) scale(-1,1)'
    else:
        # pointing down in a 60 x 45 box
        p = 'M30,40 L9,20 L21,20 L21,5 L39,5 L39,20 L51,20 Z'
        t = f'translate({x},0)'
    glow = '<path d="{0}" fill="{1}" fill-opacity="0.5" filter="url(#glow)"/>'.format(p, LAMP) if pressed else ''
    return (f'<g transform="{t}">{glow}'
            f'<path d="{p}" fill="#120b06" fill-opacity="0.55" stroke="#120b06" stroke-opacity="0.55" stroke-width="5" stroke-linejoin="round" transform="translate(0,1.5)" filter="url(#soft)"/>'
            f'<path d="{p}" fill="url(#{fill})" stroke="#3a240f" stroke-width="1.4" stroke-linejoin="round"/>'
            f'<path d="{p}" fill="none" stroke="#fff3cf" stroke-opacity="0.45" stroke-width="0.8" stroke-linejoin="round" transform="translate(0.6,0.6) scale(0.98)"/>'
            f'</g>')


def turn(x, w, h, pressed, clockwise):
    """The valve's turn buttons: a curved brass arrow round a hub, 60 x 90."""
    cx, cy, r = 30, 45, 19
    body = f'<path d="M{cx - r * 0.94},{cy + r * 0.34} A{r},{r} 0 1 1 {cx + r * 0.5},{cy + r * 0.87}" fill="none" stroke="url(#brass)" stroke-width="7" stroke-linecap="round"/>'
    ex, ey = cx + r * 0.5, cy + r * 0.87
    tx, ty = -0.87, 0.5                      # direction of travel at the arc's end
    nx, ny = 0.5, 0.87                       # outward from the hub
    head = (f'<path d="M{ex + tx * 10:.2f},{ey + ty * 10:.2f} L{ex + nx * 8 - tx * 2:.2f},{ey + ny * 8 - ty * 2:.2f} '
            f'L{ex - nx * 8 - tx * 2:.2f},{ey - ny * 8 - ty * 2:.2f} Z" fill="url(#brass)" stroke="#3a240f" stroke-width="1"/>')
    outline = body.replace('url(#brass)', '#1a0f07').replace('stroke-width="7"', 'stroke-width="9.5"')
    t = f'translate({x + w},0) scale(-1,1)' if not clockwise else f'translate({x},0)'
    hub = f'<circle cx="{cx}" cy="{cy}" r="5" fill="url(#brass)" stroke="#3a240f"/>'
    g = f'<g transform="{t}" filter="url(#shadow)">{outline}{body}{head}{hub}</g>'
    if pressed:
        g = f'<g filter="url(#glow)">{g}</g>'
    return g


def main():
    # Title buttons
    for out, label in (('start', '新的游戏'), ('continue', '继续游戏')):
        pair(f'img/003_{out}_def_18060.png', f'img/003_{out}_over_18060.png', f'title_{out}', 180, 60,
             lambda x, p, label=label: plank(x, 180, 60, p, label))
    pair('img/003_play_over_18061.png', 'img/003_play_over_18060.png', 'title_play', 180, 60,
         lambda x, p: plank(x, 180, 60, p, '进入房子', 'play'))

    # Menu tiles (drawn at 55 in the in-game menu, 60 on the title and the ending)
    tiles = [('menu/menu_001', 'menu/menu_001_over', 'house', '标题'),
             ('menu/bbs_001', 'menu/bbs_001_over', 'lamp', '提示'),
             ('menu/sound_002', 'menu/sound_002_over', 'rain', '环境音'),
             ('menu/help_def', 'menu/help_over', 'help', '帮助'),
             ('menu/help_001', 'menu/help_001_over', 'help', '帮助'),
             ('menu/other_001', 'menu/other_001_over', 'light', '更多'),
             ('menu/review_def', 'menu/review_over', 'star', '评价')]
    for normal, pressed, kind, label in tiles:
        pair(f'img/{normal}.png', f'img/{pressed}.png', f'tile_{kind}', 60, 60,
             lambda x, p, kind=kind, label=label: tile(x, 60, 60, p, kind, label))
    pair('img/modoru_4848.png', 'img/modoru_over_4848.png', 'tile_menu', 55, 55,
         lambda x, p: tile(x, 55, 55, p, 'menu', '菜单'))
    pair('img/panelButton_001_4848.png', 'img/panelButton_001_over_4848.png', 'tile_bag', 55, 55,
         lambda x, p: tile(x, 55, 55, p, 'bag', '道具'))

    # Arrows
    pair('img/arrowLeft.png', 'img/arrowLeft_over.png', 'arrow_left', 45, 60, lambda x, p: arrow(x, 45, 60, p, 'left'))
    pair('img/arrowRight.png', 'img/arrowRight_over.png', 'arrow_right', 45, 60, lambda x, p: arrow(x, 45, 60, p, 'right'))
    pair('img/arrow_002.png', 'img/arrow_002_over.png', 'arrow_back', 60, 45, lambda x, p: arrow(x, 60, 45, p, 'down'))
    write('turn_left', 60, 90, turn(0, 60, 90, False, False))
    shot('img/btn_lrft.png', 'turn_left', 60, 90)
    write('turn_right', 60, 90, turn(0, 60, 90, False, True))
    shot('img/btn_right.png', 'turn_right', 60, 90)

    for part in (helppages, sheets):
        for name, w, h, body, outs in part.pictures():
            write(name, w, h, body)
            for o in outs:
                if isinstance(o, tuple):
                    shot(o[0], name, w, h, o[1])
                else:
                    shot(o, name, w, h)

    with open(os.path.join(HERE, '..', 'shots', 'ui.txt'), 'w', encoding='utf-8') as f:
        f.write('# Interface pictures, help pages, sheets and particle textures. Written by art/ui/make.py:\n'
                '# edit that, not this. A pressed state is a crop of the same SVG as its button.\n\n')
        f.write('\n'.join(SHOTS) + '\n')
    print(len(SHOTS), 'shots')


if __name__ == '__main__':
    main()
