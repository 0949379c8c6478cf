"""The house style of the interface pictures: dark timber, brass, worn paper, one warm lamp.

Every SVG under art/ui/ is written by make.py from these pieces, so that a change of colour or
grain reaches every button at once. Sizes are points; the bakery renders them at 1x and 2x.
"""

SERIF = "'Noto Serif CJK SC', 'Noto Serif CJK', 'WenQuanYi Micro Hei', serif"
SANS = "'WenQuanYi Micro Hei', 'Noto Sans CJK SC', sans-serif"

INK = '#2e2218'
PAPER = '#eadfc6'
PAPER_DARK = '#cdb994'
CREAM = '#f1e4c3'
LAMP = '#ffcf7a'
WOOD_DARK = '#1e140d'
WOOD = '#3a281b'
WOOD_LIGHT = '#5a3f2a'


def defs(seed=3):
    """Gradients and filters that the pieces below refer to by id."""
    return f'''<defs>
  <linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f7e3a8"/><stop offset="0.35" stop-color="#d3a860"/>
    <stop offset="0.7" stop-color="#9c7136"/><stop offset="1" stop-color="#6b4a22"/>
  </linearGradient>
  <linearGradient id="brassLit" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff4cf"/><stop offset="0.4" stop-color="#f0c979"/>
    <stop offset="1" stop-color="#a9783a"/>
  </linearGradient>
  <linearGradient id="brassSide" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#f3d999"/><stop offset="0.5" stop-color="#b98a47"/>
    <stop offset="1" stop-color="#5f411d"/>
  </linearGradient>
  <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{WOOD_LIGHT}"/><stop offset="0.12" stop-color="{WOOD}"/>
    <stop offset="0.85" stop-color="#2b1d13"/><stop offset="1" stop-color="{WOOD_DARK}"/>
  </linearGradient>
  <linearGradient id="woodPressed" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#160e08"/><stop offset="0.3" stop-color="#2a1c12"/>
    <stop offset="1" stop-color="#3d2a1c"/>
  </linearGradient>
  <radialGradient id="lampGlow" cx="0.5" cy="0.45" r="0.6">
    <stop offset="0" stop-color="{LAMP}" stop-opacity="0.55"/>
    <stop offset="1" stop-color="{LAMP}" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="paperShade" cx="0.5" cy="0.45" r="0.75">
    <stop offset="0.55" stop-color="#000" stop-opacity="0"/>
    <stop offset="1" stop-color="#3b2510" stop-opacity="0.38"/>
  </radialGradient>
  <filter id="grain" x="0" y="0" width="1" height="1">
    <feTurbulence type="fractalNoise" baseFrequency="0.012 0.32" numOctaves="3" seed="{seed}"/>
    <feColorMatrix type="matrix" values="0 0 0 0 0.08  0 0 0 0 0.05  0 0 0 0 0.02  0 0 0 2.2 -0.9"/>
    <feComposite in2="SourceAlpha" operator="in"/>
  </filter>
  <filter id="fibre" x="0" y="0" width="1" height="1">
    <feTurbulence type="fractalNoise" baseFrequency="0.035" numOctaves="4" seed="{seed + 7}"/>
    <feColorMatrix type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.32  0 0 0 0 0.16  0 0 0 1.3 -0.5"/>
    <feComposite in2="SourceAlpha" operator="in"/>
  </filter>
  <filter id="shadow" x="-0.3" y="-0.3" width="1.6" height="1.6">
    <feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/>
    <feOffset dx="0" dy="1.2"/>
    <feComponentTransfer><feFuncA type="linear" slope="0.75"/></feComponentTransfer>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <filter id="halo" x="-0.3" y="-0.3" width="1.6" height="1.6">
    <feMorphology in="SourceAlpha" operator="dilate" radius="1.1"/>
    <feGaussianBlur stdDeviation="1.4"/>
    <feColorMatrix type="matrix" values="0 0 0 0 0.05  0 0 0 0 0.03  0 0 0 0 0.02  0 0 0 0.9 0"/>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <filter id="glow" x="-0.5" y="-0.5" width="2" height="2">
    <feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/>
    <feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 0.78  0 0 0 0 0.42  0 0 0 0.85 0"/>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <filter id="soft" x="-0.5" y="-0.5" width="2" height="2">
    <feGaussianBlur stdDeviation="0.6"/>
  </filter>
</defs>'''


def svg(w, h, body, seed=3):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{defs(seed)}\n{body}\n</svg>\n')


def wood(x, y, w, h, r=4, pressed=False, rim=True):
    """A timber board with grain, a brass rim and a bevel; pressed boards sit in shadow."""
    fill = 'woodPressed' if pressed else 'wood'
    out = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="url(#{fill})"/>',
           f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#000" filter="url(#grain)"/>']
    if rim:
        out.append(f'<rect x="{x + 0.75}" y="{y + 0.75}" width="{w - 1.5}" height="{h - 1.5}" rx="{max(r - 0.75, 0)}" '
                   f'fill="none" stroke="url(#brass)" stroke-width="1.5"/>')
        out.append(f'<rect x="{x + 2.2}" y="{y + 2.2}" width="{w - 4.4}" height="{h - 4.4}" rx="{max(r - 2, 0)}" '
                   f'fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="0.8"/>')
    if pressed:
        out.append(f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{h - 4}" rx="{max(r - 2, 0)}" '
                   f'fill="url(#lampGlow)"/>')
    else:
        out.append(f'<path d="M{x + r + 2},{y + 2.6} H{x + w - r - 2}" stroke="#fff3d6" stroke-opacity="0.22" stroke-width="1"/>')
    return '\n'.join(out)


def paper(x, y, w, h, seed_shade=True):
    out = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{PAPER}"/>',
           f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#000" filter="url(#fibre)"/>']
    if seed_shade:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#paperShade)"/>')
    return '\n'.join(out)


def text(x, y, s, size, fill=CREAM, anchor='middle', weight='bold', font=SERIF, extra=''):
    s = s.replace('&', '&amp;').replace('<', '&lt;')
    return (f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def nail(x, y, r=1.6):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#brass)" stroke="#2a1a0c" stroke-width="0.5"/>'
            f'<circle cx="{x - r * 0.3}" cy="{y - r * 0.35}" r="{r * 0.35}" fill="#fff6da" fill-opacity="0.8"/>')


# A right hand seen from its back, its index finger pointing up; the fingertip is at (0, 0).
HAND = ('M-3.6,4 C-3.8,-1.2 3.8,-1.2 3.6,4 L4.2,17 C6,14.6 10.6,15 11,18.4 C13,16.4 17,17.2 17.2,20.6 '
        'C19.2,19.4 22.4,20.8 22,24.4 L21.6,31 C21.2,37 18,41 15.6,44 L16,50 L1,50 L1.6,44 '
        'C-2.4,41 -6.4,36.6 -9.4,31.6 C-11.6,28.2 -12.8,24.4 -10.6,23.2 C-8.8,22.2 -6.6,24 -4.6,26.6 Z')
HAND_LINES = ('M4.2,17 C4.6,20 4.8,22 4.4,24 M11,18.4 C11.4,21 11.2,23 10.8,25 M17.2,20.6 C17.4,23 17.2,25 16.8,26.6 '
              'M-4.6,26.6 C-4.2,24 -3.8,20 -3.9,15')


def hand(x, y, rot=0, scale=1.0, fill='#f3e6cc', stroke=INK, cuff='#5a4632'):
    """A drawn hand whose fingertip touches (x, y)."""
    return (f'<g transform="translate({x},{y}) rotate({rot}) scale({scale})">'
            f'<path d="{HAND}" fill="{fill}" stroke="{stroke}" stroke-width="{1.3 / scale:.2f}" stroke-linejoin="round"/>'
            f'<path d="{HAND_LINES}" fill="none" stroke="{stroke}" stroke-width="{0.8 / scale:.2f}" stroke-linecap="round"/>'
            f'<path d="M0,50 L17,50 L17.6,60 L-0.6,60 Z" fill="{cuff}" stroke="{stroke}" stroke-width="{1.2 / scale:.2f}"/>'
            f'</g>')


def tap(x, y, r=7, color='#b0421e'):
    """The little arcs around a fingertip that say 'tap here'."""
    arcs = []
    for k, rr in enumerate((r, r * 1.6)):
        arcs.append(f'<path d="M{x - rr * 0.94},{y - rr * 0.34} A{rr},{rr} 0 0 1 {x - rr * 0.34},{y - rr * 0.94}" '
                    f'fill="none" stroke="{color}" stroke-width="1.3" stroke-linecap="round"/>')
        arcs.append(f'<path d="M{x + rr * 0.34},{y - rr * 0.94} A{rr},{rr} 0 0 1 {x + rr * 0.94},{y - rr * 0.34}" '
                    f'fill="none" stroke="{color}" stroke-width="1.3" stroke-linecap="round"/>')
    return ''.join(arcs)
