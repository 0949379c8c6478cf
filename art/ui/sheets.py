"""The panel, the plates, the digits, the logo and caption, the sprite sheets and the
particle textures. pictures() yields (svg name, w, h, body, outputs); an output is a path or
(path, crop)."""
import math

from style import *  # noqa: F403


def panel_strip():
    """The icon strip's back, 425 x 48: a shelf with seven slots at a pitch of 46 and the row button's seat."""
    w, h = 425, 48
    b = [wood(0, 0, w, h, r=3),
         f'<rect x="0" y="0" width="{w}" height="3" fill="url(#brass)"/>']
    for k in range(7):
        cx = 24 + 46 * k
        b.append(f'<rect x="{cx - 21}" y="3.5" width="42" height="41" rx="4" fill="#0d0805" fill-opacity="0.8"/>')
        b.append(f'<rect x="{cx - 21}" y="3.5" width="42" height="41" rx="4" fill="none" stroke="#000" stroke-opacity="0.7" stroke-width="1.4"/>')
        b.append(f'<path d="M{cx - 19},{43.5} H{cx + 19}" stroke="#c9a56a" stroke-opacity="0.35" stroke-width="1"/>')
    # The row button's seat: a shallow turned ring in the wood, so that with no button in it (a
    # single row of items) it reads as the shelf's ornament and not as a button without a face.
    b.append('<circle cx="346" cy="24" r="17" fill="#0d0805" fill-opacity="0.18"/>')
    b.append('<circle cx="346" cy="24" r="17" fill="none" stroke="#000" stroke-opacity="0.55" stroke-width="1.2"/>')
    b.append('<circle cx="346" cy="24" r="15.6" fill="none" stroke="#c9a56a" stroke-opacity="0.22" stroke-width="0.8"/>')
    b.append(nail(370, 10, 1.4) + nail(370, 38, 1.4))
    return w, h, '\n'.join(b)


def panel_cover():
    """The beam across the bottom 50 points that hides the closed strip."""
    w, h = 480, 50
    b = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#wood)"/>',
         f'<rect x="0" y="0" width="{w}" height="{h}" fill="#000" filter="url(#grain)"/>',
         f'<rect x="0" y="0" width="{w}" height="2.5" fill="url(#brass)"/>',
         f'<rect x="0" y="2.5" width="{w}" height="3" fill="#000" fill-opacity="0.5"/>']
    for x in range(130, 480, 70):
        b.append(nail(x, 14, 1.7))
    return w, h, '\n'.join(b)


def item_frame():
    """The selection frame: brass corners and a warm rim, open in the middle so the icon stays clear."""
    b = ['<rect x="2" y="2" width="44" height="44" rx="5" fill="none" stroke="#ffd98a" stroke-opacity="0.55" stroke-width="3" filter="url(#glow)"/>']
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        tr = f'translate({48 * sx},{48 * sy}) scale({1 - 2 * sx},{1 - 2 * sy})'
        b.append(f'<path d="M2.5,15 V6 C2.5,4 4,2.5 6,2.5 H15" transform="{tr}" fill="none" stroke="#3a240f" stroke-width="4.6" stroke-linecap="round"/>')
        b.append(f'<path d="M2.5,15 V6 C2.5,4 4,2.5 6,2.5 H15" transform="{tr}" fill="none" stroke="url(#brassLit)" stroke-width="2.8" stroke-linecap="round"/>')
    return 48, 48, '\n'.join(b)


def close_button(x, pressed):
    d = 1 if pressed else 0
    g = (f'<g filter="url(#shadow)"><circle cx="{x + 24}" cy="{24 + d}" r="19" fill="url(#{"woodPressed" if pressed else "wood"})"/>'
         f'<circle cx="{x + 24}" cy="{24 + d}" r="19" fill="#000" filter="url(#grain)"/>'
         f'<circle cx="{x + 24}" cy="{24 + d}" r="18.5" fill="none" stroke="url(#brass)" stroke-width="2.2"/></g>')
    c = LAMP if pressed else CREAM
    g += (f'<path d="M{x + 17},{17 + d} L{x + 31},{31 + d} M{x + 31},{17 + d} L{x + 17},{31 + d}" stroke="{c}" '
          f'stroke-width="3.4" stroke-linecap="round" filter="url({"#glow" if pressed else "#halo"})"/>')
    return g


def row_change():
    b = ['<g filter="url(#shadow)"><circle cx="16" cy="16" r="13.5" fill="url(#brass)" stroke="#3a240f" stroke-width="1"/></g>',
         '<circle cx="16" cy="16" r="10.5" fill="url(#wood)"/>',
         f'<path d="M10.5,9.5 L16,14 L21.5,9.5 M10.5,16.5 L16,21 L21.5,16.5" fill="none" stroke="{CREAM}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>']
    return 32, 32, '\n'.join(b)


def new_badge():
    b = ['<circle cx="10" cy="10" r="9.2" fill="#8e2a1a" stroke="#4a120a" stroke-width="1"/>',
         '<circle cx="10" cy="10" r="7" fill="none" stroke="#d9694a" stroke-opacity="0.6" stroke-width="0.8"/>',
         text(10, 13.8, '新', 10.5, '#f8e7c6')]
    return 20, 20, '\n'.join(b)


def digit(n):
    """A wheel digit: an ivory numeral with a dark edge, shown at 0.6 over the projector's wheels."""
    return 45, 45, text(22.5, 37, str(n), 38, '#f4e8cc', extra='stroke="#1d130b" stroke-width="2.6" paint-order="stroke" '
                                                             'filter="url(#shadow)"')


def sound_switch(on):
    """The ambience switch, 90 x 80: a brass plate with a lever, up and lit for on, down for off."""
    w, h = 90, 80
    b = ['<g filter="url(#shadow)">', wood(3, 3, 84, 72, r=8), '</g>']
    cx, cy = 30, 39
    b.append(f'<rect x="{cx - 7}" y="{cy - 22}" width="14" height="44" rx="7" fill="#0d0805" stroke="url(#brass)" stroke-width="1.5"/>')
    ky = cy - 12 if on else cy + 12
    lit = 'filter="url(#glow)"' if on else ''
    b.append(f'<circle cx="{cx}" cy="{ky}" r="8.5" fill="url(#{"brassLit" if on else "brass"})" stroke="#3a240f" {lit}/>')
    c = CREAM if on else '#9f8f76'
    cloud = ('M8,17 C4,17 4,11 8.4,11 C9,6.6 15,5.4 17,9 C18.8,7 23.6,8 23.4,11.6 C27,12 27,17 23,17 Z'
             ' M10,20.5 L8.6,24.5 M15,20.5 L13.6,26 M20,20.5 L18.6,24.5')
    b.append(f'<g transform="translate(47,11) scale(0.95)"><path d="{cloud}" fill="none" stroke="{c}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>'
             + ('' if on else '<path d="M3,27 L27,3" stroke="#c46a4a" stroke-width="2.4" stroke-linecap="round"/>') + '</g>')
    b.append(text(61, 62, '开' if on else '关', 17, LAMP if on else '#b9a88c', extra='filter="url(#halo)"'))
    return w, h, '\n'.join(b)


def board():
    """The other-apps panel's board, 400 x 245 (also the viewer's backing at 300 x 215, at 0.5)."""
    w, h = 400, 245
    b = ['<rect x="0" y="0" width="400" height="245" rx="8" fill="url(#wood)"/>',
         '<rect x="0" y="0" width="400" height="245" rx="8" fill="#000" filter="url(#grain)"/>',
         '<rect x="0" y="0" width="400" height="245" rx="8" fill="#140c07" fill-opacity="0.35"/>',
         '<rect x="1.5" y="1.5" width="397" height="242" rx="7" fill="none" stroke="url(#brass)" stroke-width="3"/>',
         '<rect x="9" y="9" width="382" height="227" rx="4" fill="none" stroke="#c9a56a" stroke-opacity="0.35" stroke-width="1"/>']
    for x, y in ((16, 16), (384, 16), (16, 229), (384, 229)):
        b.append(nail(x, y, 2.2))
    return w, h, '\n'.join(b)


def menu_strip():
    """The pale strip behind the menu's column of tiles, 55 x 205, shown at 0.9."""
    w, h = 55, 205
    b = [f'<path d="M0,0 H50 C53,30 51,60 54,100 C52,140 55,170 52,205 H0 Z" fill="{PAPER}"/>',
         f'<path d="M0,0 H50 C53,30 51,60 54,100 C52,140 55,170 52,205 H0 Z" fill="#000" filter="url(#fibre)"/>',
         '<path d="M0,0 H50 C53,30 51,60 54,100 C52,140 55,170 52,205 H0 Z" fill="none" stroke="#8a6a45" stroke-opacity="0.6" stroke-width="1"/>']
    return w, h, '\n'.join(b)


def vignette():
    """The darkening layer: clear in the middle, night-dark at the edges and corners."""
    w, h = 480, 320
    b = ['<defs><radialGradient id="vig" cx="240" cy="150" r="300" gradientUnits="userSpaceOnUse" '
         'gradientTransform="translate(240,150) scale(1,0.78) translate(-240,-150)">'
         '<stop offset="0" stop-color="#05060a" stop-opacity="0.08"/><stop offset="0.38" stop-color="#05060a" stop-opacity="0.22"/>'
         '<stop offset="0.68" stop-color="#05060a" stop-opacity="0.7"/><stop offset="1" stop-color="#030305" stop-opacity="0.96"/>'
         '</radialGradient></defs>',
         f'<rect width="{w}" height="{h}" fill="url(#vig)"/>']
    return w, h, '\n'.join(b)


def halo():
    b = ['<defs><radialGradient id="h"><stop offset="0" stop-color="#fffbe8" stop-opacity="1"/>'
         '<stop offset="0.18" stop-color="#fff1c4" stop-opacity="0.85"/><stop offset="0.5" stop-color="#ffd98a" stop-opacity="0.25"/>'
         '<stop offset="1" stop-color="#ffc870" stop-opacity="0"/></radialGradient></defs>',
         '<rect width="23" height="23" fill="url(#h)"/>']
    return 23, 23, '\n'.join(b)


def logo():
    """VESK: wide brass capitals under a lighthouse beam, with the house's name in small type."""
    w, h = 200, 80
    b = ['<defs><linearGradient id="beam" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#ffe2a0" stop-opacity="0.5"/><stop offset="1" stop-color="#ffe2a0" stop-opacity="0"/></linearGradient>'
         '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1c6"/>'
         '<stop offset="0.45" stop-color="#e4bb72"/><stop offset="0.55" stop-color="#b8873f"/><stop offset="1" stop-color="#8a5f2a"/></linearGradient></defs>',
         '<path d="M100,9 L200,-2 L200,24 Z" fill="url(#beam)"/>',
         # the little light at the top of the beam
         '<circle cx="100" cy="9" r="2.2" fill="#fff4d0" filter="url(#glow)"/>',
         text(100, 52, 'VESK', 44, 'url(#letters)', extra='letter-spacing="13" dx="6.5" stroke="#24160b" stroke-width="1.6" '
                                                        'paint-order="stroke" filter="url(#halo)"'),
         '<path d="M22,61 H86 M114,61 H178" stroke="#d8b374" stroke-width="1" filter="url(#halo)"/>',
         '<path d="M100,57.5 L103.5,61 L100,64.5 L96.5,61 Z" fill="#e4bb72" filter="url(#halo)"/>',
         text(100, 76, '守 塔 人 的 老 屋', 10.5, '#e9dcbc', weight='normal', extra='filter="url(#halo)"')]
    return w, h, '\n'.join(b)


def caption():
    """The closing caption, 360 x 135, faded in to 0.8 over the last pictures."""
    w, h = 360, 135
    b = ['<defs><radialGradient id="dim" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#07080c" stop-opacity="0.55"/>'
         '<stop offset="1" stop-color="#07080c" stop-opacity="0"/></radialGradient>'
         '<linearGradient id="letters" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1c6"/>'
         '<stop offset="0.5" stop-color="#e4bb72"/><stop offset="1" stop-color="#9a6c31"/></linearGradient></defs>',
         '<ellipse cx="180" cy="68" rx="180" ry="66" fill="url(#dim)"/>',
         text(180, 52, '门外，雨渐渐小了。', 24, '#f3e7ca', weight='normal', extra='letter-spacing="2" filter="url(#halo)"'),
         '<path d="M70,72 H160 M200,72 H290" stroke="#d8b374" stroke-width="1" filter="url(#halo)"/>',
         '<path d="M180,67.5 L184.5,72 L180,76.5 L175.5,72 Z" fill="#e4bb72" filter="url(#halo)"/>',
         text(180, 108, 'VESK', 26, 'url(#letters)', extra='letter-spacing="9" dx="4.5" stroke="#24160b" stroke-width="1.2" paint-order="stroke" filter="url(#halo)"'),
         text(180, 127, '— 完 —', 11, '#e9dcbc', weight='normal', extra='filter="url(#halo)"')]
    return w, h, '\n'.join(b)


def spinner():
    """16 frames of 128 x 128 on 512 x 1024: a ring of lamps, one bright, its light running round."""
    places = [(2 + 130 * c, 2 + 130 * r) for r in range(4) for c in range(3)]
    places += [(2, 522), (2, 652), (2, 782), (132, 522)]
    b = []
    for k, (fx, fy) in enumerate(places):
        cx, cy = fx + 64, fy + 64
        for j in range(12):
            a = -math.pi / 2 + j * 2 * math.pi / 12
            lag = (k * 12 / 16 - j) % 12        # how far this lamp is behind the bright one
            lit = max(0.0, 1 - lag / 6)
            r = 6.5 + 3.5 * lit
            x, y = cx + 42 * math.cos(a), cy + 42 * math.sin(a)
            b.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="#6b4a22" fill-opacity="0.55"/>')
            if lit > 0:
                glow = ' filter="url(#glow)"' if lit > 0.9 else ''
                b.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="#ffd68a" fill-opacity="{0.15 + 0.85 * lit:.2f}"{glow}/>')
    return 512, 1024, '\n'.join(b)


def sparkle():
    """Three glints of 50 x 50 on 128 x 128, at (2,2), (2,54) and (54,2): none, half, full. The
    sprite rests on its first frame between plays, so that frame is left empty: a glint that
    stayed on would mark a thing long after it was taken."""
    def star(cx, cy, r, thin, a=1.0):
        p = (f'M{cx},{cy - r} C{cx + thin},{cy - thin} {cx + thin},{cy - thin} {cx + r},{cy} '
             f'C{cx + thin},{cy + thin} {cx + thin},{cy + thin} {cx},{cy + r} '
             f'C{cx - thin},{cy + thin} {cx - thin},{cy + thin} {cx - r},{cy} '
             f'C{cx - thin},{cy - thin} {cx - thin},{cy - thin} {cx},{cy - r} Z')
        return f'<path d="{p}" fill="#fffaf0" fill-opacity="{a}" filter="url(#glow)"/>'
    b = []
    for (fx, fy), r, small in (((2, 54), 15, 6), ((54, 2), 21, 9)):
        cx, cy = fx + 25, fy + 25
        b.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.55}" fill="#fff1c4" fill-opacity="0.35" filter="url(#soft)"/>')
        b.append(star(cx, cy, r, r * 0.12))
        if small:
            b.append(star(cx, cy, small, small * 0.2, 0.7).replace(f'M{cx},{cy - small}', f'M{cx},{cy - small}')
                     .replace('<path ', f'<path transform="rotate(45 {cx} {cy})" '))
    return 128, 128, '\n'.join(b)


def streak(slant, width, length, soft=0.6):
    """A rain streak on a 64 x 64 square: thin, tapered at both ends, slanted by the wind."""
    a = math.radians(slant)
    dx, dy = math.sin(a) * length / 2, math.cos(a) * length / 2
    x1, y1, x2, y2 = 32 + dx, 32 - dy, 32 - dx, 32 + dy     # top right to bottom left
    return (f'<defs><linearGradient id="s" gradientUnits="userSpaceOnUse" x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.85"/>'
            '<stop offset="0.92" stop-color="#fff" stop-opacity="1"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
            f'<filter id="b" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{soft}"/></filter></defs>'
            f'<path d="M{x1:.2f},{y1:.2f} L{x2:.2f},{y2:.2f}" stroke="url(#s)" stroke-width="{width}" stroke-linecap="round" filter="url(#b)"/>')


def puff(seed):
    """A soft, uneven smoke puff, white, for the colour of the definition to tint."""
    return (f'<defs><radialGradient id="p"><stop offset="0" stop-color="#fff" stop-opacity="0.9"/>'
            '<stop offset="0.45" stop-color="#fff" stop-opacity="0.55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
            f'<filter id="t" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.06" numOctaves="3" seed="{seed}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1.8 -0.35"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
            '<circle cx="32" cy="32" r="31" fill="url(#p)" filter="url(#t)"/>'
            '<circle cx="32" cy="32" r="22" fill="url(#p)" fill-opacity="0.5"/>')


def flame(tall, core):
    """A tongue of flame, white at its core (the definition's colour tints it), round below, pointed above."""
    top = 32 - tall / 2
    bot = 32 + tall / 2
    wid = tall * 0.34
    p = (f'M32,{top:.1f} C{32 + wid * 0.35:.1f},{top + tall * 0.3:.1f} {32 + wid:.1f},{bot - tall * 0.38:.1f} {32 + wid:.1f},{bot - wid:.1f} '
         f'C{32 + wid:.1f},{bot + wid * 0.15:.1f} {32 - wid:.1f},{bot + wid * 0.15:.1f} {32 - wid:.1f},{bot - wid:.1f} '
         f'C{32 - wid:.1f},{bot - tall * 0.38:.1f} {32 - wid * 0.35:.1f},{top + tall * 0.3:.1f} 32,{top:.1f} Z')
    return ('<defs><filter id="f" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="2.2"/></filter>'
            '<radialGradient id="g" cx="0.5" cy="0.7" r="0.6"><stop offset="0" stop-color="#fff"/>'
            f'<stop offset="{core}" stop-color="#fff" stop-opacity="0.8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<path d="{p}" fill="url(#g)" filter="url(#f)"/>')


def glow_dot(hard):
    return ('<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/>'
            f'<stop offset="{hard}" stop-color="#fff" stop-opacity="0.7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="32" cy="32" r="31" fill="url(#g)"/>')


def pictures():
    yield ('panel_strip', *panel_strip(), ['img/itemPanel_003_43248.png'])
    yield ('panel_cover', *panel_cover(), ['img/itemPanel_cover_960110.png'])
    yield ('item_frame', *item_frame(), ['img/itemFrame_003_4848.png'])
    yield ('close', 96, 48, close_button(0, False) + close_button(48, True),
           [('img/remove_002_4848.png', (0, 0, 48, 48)), ('img/remove_002_over_4848.png', (48, 0, 48, 48))])
    yield ('row_change', *row_change(), ['img/rowChangeButton/rowChange_001_9696.png'])
    yield ('new_badge', *new_badge(), ['img/other_app/new001.png'])
    for n in range(10):
        yield (f'digit_{n}', *digit(n), [f'img/suuji/num_{n}.png'])
    yield ('sound_on', *sound_switch(True), ['img/sound_on.png'])
    yield ('sound_off', *sound_switch(False), ['img/sound_off.png'])
    yield ('board', *board(), ['img/back_004.png'])
    yield ('menu_strip', *menu_strip(), ['img/white_110400.png'])
    yield ('black', 480, 320, '<rect width="480" height="320" fill="#000"/>', ['img/black_back.jpg'])
    yield ('clear', 16, 16, '', ['img/sikaku.png'])
    yield ('dim', 48, 32, '<rect width="48" height="32" fill="#060504"/>', ['img/sikaku2.png'])
    yield ('vignette', *vignette(), ['img/ue_back.png'])
    yield ('halo', *halo(), ['img/light1.png'])
    yield ('logo', *logo(), ['img/pattern_001_b.png'])
    yield ('caption', *caption(), ['img/c_004_zzz_800300.png'])
    yield ('spinner', *spinner(), ['lib/Spinner/spinnerSprite.png'])
    yield ('sparkle', *sparkle(), ['sprite/spriteKirakira.png'])
    # particle textures, 64 x 64: white, tinted by their definitions
    textures = {
        'vesk_x': streak(13, 2.6, 58, 0.5),          # roof: the rain seen close, outdoors
        'vesk_c_door': streak(9, 2.0, 60, 0.45),     # through doors and windows, further off
        'chimneySmoke': puff(11), 'chimneySmoke2': puff(23), 'chimneySmoke3': puff(37),
        'danro': flame(54, 0.3), 'danro2': flame(60, 0.22),
        'fireplace': flame(46, 0.35), 'fireplace2': flame(46, 0.35), 'candle2': flame(50, 0.4),
    }
    for name, body in textures.items():
        yield (f'tex_{name}', 64, 64, body, [f'particle/{name}.png'])
