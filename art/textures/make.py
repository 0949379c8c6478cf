#!/usr/bin/python3
"""Writes the flat pictures that carry clues (notes, photo, scrap, pages, disk rings) as SVG.
The signs are drawn once here so that the disk, the photo and the pages agree with each other.
Run it after changing a sign; the SVGs it writes are what the bakery reads."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#2a2118'
PENCIL = '#3b352e'
RED = '#8a2a1c'


def paper(w, h, tone='#d9ccb0', edge='#b9a684'):
    return (f'<defs><radialGradient id="age" cx="50%" cy="45%" r="75%">'
            f'<stop offset="0.55" stop-color="{tone}"/><stop offset="1" stop-color="{edge}"/></radialGradient>'
            f'<filter id="rough"><feTurbulence baseFrequency="0.9" numOctaves="2" seed="3"/>'
            f'<feColorMatrix values="0 0 0 0 0.3  0 0 0 0 0.24  0 0 0 0 0.15  0 0 0 0.10 0"/>'
            f'<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#age)"/>'
            f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#rough)"/>')


def svg(name, w, h, body):
    with open(os.path.join(HERE, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'{body}</svg>\n')


# ---- Signs, each drawn in a box of 100 x 100 about its centre (50, 50)
def sign(name, x, y, size, colour=INK, width=6):
    s = size / 100
    g = f'<g transform="translate({x - size / 2},{y - size / 2}) scale({s})" fill="none" stroke="{colour}" ' \
        f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round">'
    d = {
        'sun': '<circle cx="50" cy="50" r="18"/>' + ''.join(
            f'<line x1="{50 + 26 * math.cos(a)}" y1="{50 + 26 * math.sin(a)}" x2="{50 + 40 * math.cos(a)}" '
            f'y2="{50 + 40 * math.sin(a)}"/>' for a in [i * math.pi / 4 for i in range(8)]),
        'key': '<circle cx="28" cy="50" r="15"/><line x1="43" y1="50" x2="88" y2="50"/>'
               '<line x1="78" y1="50" x2="78" y2="66"/><line x1="66" y1="50" x2="66" y2="62"/>',
        'fish': '<path d="M14 50 Q45 18 78 50 Q45 82 14 50 Z"/><path d="M78 50 L94 34 L94 66 Z"/>'
                f'<circle cx="30" cy="46" r="3" fill="{colour}"/>',
        'bell': '<path d="M28 72 Q28 30 50 26 Q72 30 72 72 Z"/><line x1="20" y1="72" x2="80" y2="72"/>'
                f'<circle cx="50" cy="82" r="6" fill="{colour}"/><line x1="50" y1="18" x2="50" y2="26"/>',
        'leaf': '<path d="M20 80 Q18 24 80 18 Q84 74 20 80 Z"/><path d="M20 80 L66 34"/>',
        'anchor': '<circle cx="50" cy="18" r="8"/><line x1="50" y1="26" x2="50" y2="86"/>'
                  '<line x1="32" y1="38" x2="68" y2="38"/><path d="M18 62 Q22 86 50 86 Q78 86 82 62"/>'
                  '<path d="M12 68 L18 60 L26 66"/><path d="M88 68 L82 60 L74 66"/>',
        'eye': '<path d="M10 50 Q50 14 90 50 Q50 86 10 50 Z"/>'
               f'<circle cx="50" cy="50" r="12" fill="{colour}"/>',
        'crown': '<path d="M16 76 L12 30 L34 54 L50 22 L66 54 L88 30 L84 76 Z"/><line x1="16" y1="86" x2="84" y2="86"/>',
        'drop': '<path d="M50 12 Q74 48 74 62 A24 24 0 0 1 26 62 Q26 48 50 12 Z"/>',
        'bird': '<path d="M10 44 Q30 26 50 48 Q70 26 90 44"/><path d="M50 48 L50 60"/>',
        'triangle': '<path d="M50 12 L90 84 L10 84 Z"/>',
        'cross': '<line x1="20" y1="20" x2="80" y2="80"/><line x1="80" y1="20" x2="20" y2="80"/>',
        'star': '<path d="M50 8 L61 38 L94 39 L68 58 L77 90 L50 71 L23 90 L32 58 L6 39 L39 38 Z"/>',
        'circle': '<circle cx="50" cy="50" r="38"/>',
    }[name]
    return g + d + '</g>'


def text(x, y, s, size, colour=INK, weight='normal', anchor='middle', family='DejaVu Serif', extra=''):
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'fill="{colour}" text-anchor="{anchor}" {extra}>{s}</text>')


# ---- The notes: the keypad's 4 x 4 grid, five cells with dice pips, an arrow marking the top.
def pips(cx, cy, n, cell):
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}[n]
    q = cell * 0.24
    return ''.join(f'<circle cx="{cx + a * q}" cy="{cy + b * q}" r="{cell * 0.09}" fill="{INK}"/>' for a, b in spots)


def notes():
    w, h = 640, 600
    cell, x0, y0 = 112, 96, 150
    body = paper(w, h)
    for i in range(5):
        body += f'<line x1="{x0}" y1="{y0 + i * cell}" x2="{x0 + 4 * cell}" y2="{y0 + i * cell}" stroke="{INK}" stroke-width="5"/>'
        body += f'<line x1="{x0 + i * cell}" y1="{y0}" x2="{x0 + i * cell}" y2="{y0 + 4 * cell}" stroke="{INK}" stroke-width="5"/>'
    grid = {(0, 2): 2, (1, 0): 3, (1, 3): 5, (2, 1): 4, (3, 2): 1}
    for (r, c), n in grid.items():
        body += pips(x0 + (c + 0.5) * cell, y0 + (r + 0.5) * cell, n, cell)
    # an arrow over each half, so that either fragment alone shows which way is up
    for ax in (x0 + cell, x0 + 3 * cell):
        body += (f'<path d="M{ax} 40 L{ax - 26} 84 L{ax - 9} 84 L{ax - 9} 120 L{ax + 9} 120 L{ax + 9} 84 L{ax + 26} 84 Z" '
                 f'fill="{INK}"/>')
    svg('notes', w, h, body)


# ---- The photo: front, the upper floor's brick wall with the loose bricks ringed; back, three signs
# in three wheel-shaped boxes under a small projector.
def photo():
    w, h = 600, 400
    body = ('<defs><filter id="grain"><feTurbulence baseFrequency="1.2" numOctaves="1" seed="7"/>'
            '<feColorMatrix values="0 0 0 0 0.2  0 0 0 0 0.15  0 0 0 0 0.1  0 0 0 0.16 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter>'
            '<radialGradient id="lamp" cx="45%" cy="40%" r="70%"><stop offset="0" stop-color="#cdb58e"/>'
            '<stop offset="1" stop-color="#5a4632"/></radialGradient></defs>')
    body += '<rect width="600" height="400" fill="#efe6d2"/>'
    body += '<rect x="24" y="24" width="552" height="352" fill="url(#lamp)"/>'
    body += '<clipPath id="print"><rect x="24" y="24" width="552" height="352"/></clipPath><g clip-path="url(#print)">'
    bw, bh = 68, 30
    for r in range(12):
        off = (r % 2) * bw / 2
        for c in range(-1, 9):
            x = 24 + c * bw + off
            y = 24 + r * bh
            tone = ['#7b5a40', '#8a664a', '#6e503a', '#94704f'][(r * 7 + c * 3) % 4]
            body += f'<rect x="{x + 2}" y="{y + 2}" width="{bw - 4}" height="{bh - 4}" rx="3" fill="{tone}" opacity="0.9"/>'
    # the loose bricks stand out a little, and are ringed in ink
    for r, c in [(6, 3), (6, 4), (7, 3)]:
        off = (r % 2) * bw / 2
        body += f'<rect x="{24 + c * bw + off + 5}" y="{24 + r * bh + 4}" width="{bw - 6}" height="{bh - 5}" rx="3" fill="#a07a55"/>'
    body += f'<ellipse cx="{24 + 4 * bw}" cy="{24 + 7.2 * bh}" rx="120" ry="62" fill="none" stroke="{RED}" stroke-width="7"/>'
    body += '<rect x="24" y="344" width="552" height="32" fill="#4a3a2a" opacity="0.7"/></g>'  # the floor's edge
    body += '<rect width="600" height="400" fill="#fff" filter="url(#grain)"/>'
    svg('photo_front', w, h, body)

    body = paper(w, h, '#e4dccb', '#c2b59a')
    # the projector: a box with a lens and two reels
    body += (f'<g fill="none" stroke="{PENCIL}" stroke-width="5" stroke-linejoin="round">'
             '<rect x="250" y="70" width="100" height="58" rx="6"/><circle cx="272" cy="52" r="18"/>'
             '<circle cx="328" cy="52" r="18"/><path d="M350 88 L378 78 L378 120 L350 110"/>'
             '<path d="M300 128 L300 150 M200 170 L300 150 L400 170"/></g>')
    for i, name in enumerate(['drop', 'key', 'fish']):
        cx = 160 + i * 140
        cy = 265
        body += f'<circle cx="{cx}" cy="{cy}" r="60" fill="none" stroke="{PENCIL}" stroke-width="5"/>'
        for k in range(10):  # teeth of the wheel
            a = k * math.pi / 5
            body += (f'<line x1="{cx + 60 * math.cos(a)}" y1="{cy + 60 * math.sin(a)}" x2="{cx + 70 * math.cos(a)}" '
                     f'y2="{cy + 70 * math.sin(a)}" stroke="{PENCIL}" stroke-width="5"/>')
        body += sign(name, cx, cy, 72, PENCIL, 7)
    svg('photo_back', w, h, body)


# ---- The paper scrap: front, the main room's faucet and carpet with the spot ringed; back, half a line.
ORDER = ['III', 'I', 'IV', 'II']


def order_line(x, y, size):
    """III -> I -> IV -> II, then the bar."""
    out, cx = '', x
    for i, s in enumerate(ORDER):
        out += text(cx, y, s, size, INK, 'bold', 'start')
        cx += size * 0.38 * len(s) + size * 0.25
        if i < 3:
            out += (f'<path d="M{cx} {y - size * 0.32} L{cx + size * 0.7} {y - size * 0.32}" stroke="{INK}" '
                    f'stroke-width="{size * 0.09}" fill="none"/><path d="M{cx + size * 0.5} {y - size * 0.52} '
                    f'L{cx + size * 0.78} {y - size * 0.32} L{cx + size * 0.5} {y - size * 0.12}" stroke="{INK}" '
                    f'stroke-width="{size * 0.09}" fill="none" stroke-linejoin="round"/>')
            cx += size * 1.0
    out += (f'<path d="M{cx} {y - size * 0.32} L{cx + size * 0.7} {y - size * 0.32}" stroke="{INK}" stroke-width="{size * 0.09}"/>'
            f'<path d="M{cx + size * 0.5} {y - size * 0.52} L{cx + size * 0.78} {y - size * 0.32} L{cx + size * 0.5} '
            f'{y - size * 0.12}" stroke="{INK}" stroke-width="{size * 0.09}" fill="none"/>')
    cx += size * 1.0
    out += f'<rect x="{cx}" y="{y - size * 0.55}" width="{size * 1.6}" height="{size * 0.42}" rx="{size * 0.08}" fill="{INK}"/>'
    return out


def zigzag(y, below, width=700):
    """The tear through the order line, in the line's own coordinates (baseline y): a zigzag that
    crosses the letters from their feet to their tops, so that neither side can be read alone."""
    pts = ' '.join(f'{x} {y - 44 if (x // 24) % 2 else y - 4}' for x in range(0, width + 24, 24))
    edge = y + 200 if below else y - 400
    return f'<path d="M0 {edge} L{pts} L{width + 24} {edge} Z"/>'


def scrap():
    w, h = 500, 500
    body = paper(w, h, '#d6c7a6', '#ab966f')
    body += f'<g fill="none" stroke="{PENCIL}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">'
    # the faucet on the wall, with its basin
    body += ('<path d="M70 60 L70 150"/><path d="M70 90 L140 90 Q160 90 160 112 L160 128"/>'
             '<path d="M150 70 L170 70 M160 70 L160 90"/><path d="M50 170 L210 170 L190 215 L70 215 Z"/>')
    # the carpet on the floor in perspective, with a fringe
    body += '<path d="M120 300 L420 280 L470 440 L90 465 Z"/>'
    for k in range(12):
        t = k / 11
        x1, y1 = 90 + (470 - 90) * t, 465 + (440 - 465) * t
        body += f'<line x1="{x1}" y1="{y1}" x2="{x1 + 2}" y2="{y1 + 16}"/>'
    body += '<path d="M150 320 L410 302 L446 425 L120 446 Z" stroke-width="3"/>'
    body += '</g>'
    # the spot under the carpet, ringed
    body += f'<circle cx="300" cy="372" r="14" fill="{PENCIL}" opacity="0.7"/>'
    body += f'<ellipse cx="300" cy="372" rx="58" ry="38" fill="none" stroke="{RED}" stroke-width="7"/>'
    body += f'<path d="M70 60 L40 60" stroke="{PENCIL}" stroke-width="3"/>'
    svg('scrap_front', w, h, body)

    # the back: the order line torn through, only its lower half left, too little to read
    body = paper(w, h, '#d2c3a2', '#a8936c')
    body += (f'<g transform="translate(20,130) scale(0.62)"><clipPath id="half">{zigzag(250, True)}</clipPath>'
             f'<g clip-path="url(#half)">{order_line(10, 250, 66)}</g></g>')
    svg('scrap_back', w, h, body)


# ---- The book's pages: headed I to IV with a sign each; the restored page with the order.
def pages():
    w, h = 400, 560
    for n, (num, name) in enumerate(zip(['I', 'II', 'III', 'IV'], ['triangle', 'cross', 'star', 'circle']), 1):
        body = paper(w, h, '#ddd0b4', '#bfae88')
        body += text(200, 110, num, 84, INK, 'bold')
        body += f'<line x1="120" y1="140" x2="280" y2="140" stroke="{INK}" stroke-width="3"/>'
        body += sign(name, 200, 310, 220, INK, 9)
        svg(f'page_{n}', w, h, body)
    body = paper(w, h, '#ddd0b4', '#bfae88')
    svg('page_blank', w, h, body)
    # the turned leaf: the scrap is back and the whole line reads
    body = paper(w, h, '#ddd0b4', '#bfae88')
    body += f'<g transform="translate(30,140) scale(0.52)">{order_line(10, 420, 66)}</g>'
    pts = ' '.join(f'{x} {416 if (x // 24) % 2 else 376}' for x in range(0, 724, 24))
    body += (f'<g transform="translate(30,140) scale(0.52)"><path d="M-60 396 L{pts} L760 396" stroke="#9c8a66" '
             f'stroke-width="3" fill="none"/></g>')  # where the scrap was torn and is joined again
    svg('page_order', w, h, body)
    # the stub in the binding: only the upper half of that line, cut through
    body = paper(w, h, '#ddd0b4', '#bfae88')
    body += (f'<g transform="translate(30,140) scale(0.52)"><clipPath id="top">{zigzag(420, False)}</clipPath>'
             f'<g clip-path="url(#top)">{order_line(10, 420, 66)}</g></g>')
    svg('page_stub', w, h, body)


# ---- The cipher disk: base, outer ring of signs, inner ring of digits, cover. Seen from above.
OUTER = ['sun', 'key', 'fish', 'bell', 'leaf', 'anchor', 'eye', 'crown', 'drop', 'bird']


def disk():
    s = 720
    c = s / 2
    ring = (f'<defs><radialGradient id="brass" cx="50%" cy="50%" r="50%"><stop offset="0.6" stop-color="#c9a35e"/>'
            f'<stop offset="1" stop-color="#8a6a34"/></radialGradient></defs>')
    # outer ring: signs clockwise from the top, ring of radius 250..350
    body = ring + f'<circle cx="{c}" cy="{c}" r="350" fill="#d8c9a4"/><circle cx="{c}" cy="{c}" r="350" fill="none" stroke="#6b5330" stroke-width="10"/>'
    body += f'<circle cx="{c}" cy="{c}" r="254" fill="none" stroke="#6b5330" stroke-width="6"/>'
    for i, name in enumerate(OUTER):
        a = math.radians(i * 36 - 90)
        a2 = math.radians(i * 36 - 90 + 18)
        body += (f'<line x1="{c + 254 * math.cos(a2)}" y1="{c + 254 * math.sin(a2)}" x2="{c + 350 * math.cos(a2)}" '
                 f'y2="{c + 350 * math.sin(a2)}" stroke="#6b5330" stroke-width="4"/>')
        x, y = c + 302 * math.cos(a), c + 302 * math.sin(a)
        body += f'<g transform="rotate({i * 36},{x},{y})">{sign(name, x, y, 96, INK, 8)}</g>'
    svg('disk_outer', s, s, body)
    # inner ring: digits 0 to 9 clockwise from the top; 6 and 9 underlined
    body = f'<circle cx="{c}" cy="{c}" r="246" fill="#eadfc4"/><circle cx="{c}" cy="{c}" r="246" fill="none" stroke="#6b5330" stroke-width="6"/>'
    body += f'<circle cx="{c}" cy="{c}" r="130" fill="none" stroke="#6b5330" stroke-width="4"/>'
    for i in range(10):
        a = math.radians(i * 36 - 90)
        x, y = c + 190 * math.cos(a), c + 190 * math.sin(a)
        u = ('<line x1="-18" y1="14" x2="18" y2="14" stroke="%s" stroke-width="7"/>' % INK) if i in (6, 9) else ''
        digit = text(0, 28, str(i), 84, INK, 'bold')
        body += (f'<g transform="translate({x},{y}) rotate({i * 36})">{digit}'
                 f'<g transform="translate(0,38)">{u}</g></g>')
        a2 = math.radians(i * 36 - 90 + 18)
        body += (f'<line x1="{c + 130 * math.cos(a2)}" y1="{c + 130 * math.sin(a2)}" x2="{c + 246 * math.cos(a2)}" '
                 f'y2="{c + 246 * math.sin(a2)}" stroke="#6b5330" stroke-width="3"/>')
    body += f'<circle cx="{c}" cy="{c}" r="126" fill="#c9b68c"/>'
    svg('disk_inner', s, s, body)


notes()
photo()
scrap()
pages()
disk()


# ---- The hemp sack's tear, drawn where the close-up's stitches go: from (95, 111) to (249, 78) of a
# 300 x 200 picture (here at 2x). Transparent around it, so that it lies over the woven cloth.
TEAR = [(95, 111), (249, 78)]


def tear(sewn=False):
    (x0, y0), (x1, y1) = [(2 * x, 2 * y) for x, y in TEAR]
    n = 16
    top, bottom = [], []
    for i in range(n + 1):
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        open_ = math.sin(math.pi * t) * (5 if sewn else 15) + 2
        jag = 4 * math.sin(i * 2.7)
        top.append((x + jag * 0.3, y - open_ + jag))
        bottom.append((x - jag * 0.3, y + open_ - jag * 0.7))
    path = 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in top + bottom[::-1]) + ' Z'
    body = f'<path d="{path}" fill="#100b07" stroke="#6b5433" stroke-width="5" stroke-linejoin="round"/>'
    for i in range(0, n + 1, 1):  # loose fibres at the torn edges
        x, y = top[i]
        body += f'<line x1="{x}" y1="{y}" x2="{x + 5 * math.sin(i)}" y2="{y + 9}" stroke="#8a7048" stroke-width="2"/>'
    svg('sack_sewn' if sewn else 'sack_tear', 600, 400, body)


tear()
tear(sewn=True)
