#include "blend.hpp"

#include "bands.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VESK_AVX2 __attribute__((target("avx2")))
#endif

namespace vesk::platform {

namespace {

// x * y / 255 rounded down, for x and y up to 255, as the renderer computes it.
inline std::uint32_t mulDiv255(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t t = x * y + 1;
    return ((t >> 8) + t) >> 8;
}

// One pixel: modulate, premultiply by the modulated alpha, then source over, or added with the
// alpha beneath kept.
inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, const std::uint32_t mod[4], bool added)
{
    const std::uint32_t a = mulDiv255(s >> 24, mod[3]);
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = added ? d & 0xff000000u : (mulDiv255(keep, d >> 24) + a) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t c = mulDiv255(mulDiv255((s >> shift) & 0xff, mod[shift / 8]), a);
        const std::uint32_t under = (d >> shift) & 0xff;
        out |= (added ? std::min<std::uint32_t>(under + c, 255) : mulDiv255(keep, under) + c) << shift;
    }
    return out;
}

#if defined(__SSE2__)
inline __m128i mulDiv255(__m128i x, __m128i y)
{
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(_mm_srli_epi16(t, 8), t), 8);
}

// Two pixels, as sixteen-bit lanes B G R A B G R A.
inline __m128i blendTwo(__m128i s, __m128i d, __m128i mod, bool added)
{
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    s = mulDiv255(s, mod);
    const __m128i a =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // Colour by alpha; alpha itself by 255, which leaves it.
    s = mulDiv255(s, _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full)));
    if (added) {
        const __m128i sum = _mm_min_epi16(_mm_add_epi16(d, s), full);
        return _mm_or_si128(_mm_andnot_si128(alphaLanes, sum), _mm_and_si128(alphaLanes, d));
    }
    return _mm_add_epi16(mulDiv255(_mm_sub_epi16(full, a), d), s);
}
#endif

// How each pixel of a picture is laid down.
struct Tint
{
    std::uint8_t r, g, b, a;
    bool added;
    std::uint32_t kept; // the bits of the target's pixel format
    // Below this alpha a picture's pixel is wholly transparent once faded.
    int unseen;
};

#if defined(VESK_AVX2)
// Whether the processor has AVX2, asked once.
bool wide()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

VESK_AVX2 inline __m256i mulDiv255Wide(__m256i x, __m256i y)
{
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(1));
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_srli_epi16(t, 8), t), 8);
}

// Four pixels, as blendTwo does two.
VESK_AVX2 inline __m256i blendFour(__m256i s, __m256i d, __m256i mod, bool added)
{
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    s = mulDiv255Wide(s, mod);
    const __m256i a =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    s = mulDiv255Wide(
        s, _mm256_or_si256(_mm256_andnot_si256(alphaLanes, a), _mm256_and_si256(alphaLanes, full)));
    if (added) {
        const __m256i sum = _mm256_min_epi16(_mm256_add_epi16(d, s), full);
        return _mm256_or_si256(_mm256_andnot_si256(alphaLanes, sum), _mm256_and_si256(alphaLanes, d));
    }
    return _mm256_add_epi16(mulDiv255Wide(_mm256_sub_epi16(full, a), d), s);
}

// Blends as blendSpan does, eight pixels at a time, as far as whole eights go; how far that is.
VESK_AVX2 int blendEights(const std::uint32_t* from, std::uint32_t* into, int n, const Tint& tint)
{
    const __m256i mod = _mm256_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b,
                                         tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keepMask = _mm256_set1_epi32(static_cast<int>(tint.kept));
    const __m256i unseen = _mm256_set1_epi32(tint.unseen);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(into + i));
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(unseen, _mm256_srli_epi32(s, 24))) == -1) {
            if (tint.kept != 0xffffffffu)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(into + i), _mm256_and_si256(d, keepMask));
            continue;
        }
        const __m256i low =
            blendFour(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod, tint.added);
        const __m256i high =
            blendFour(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod, tint.added);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into + i),
                            _mm256_and_si256(_mm256_packus_epi16(low, high), keepMask));
    }
    return i;
}
#endif

// Blends `n` pixels of a picture, in a row, into a row of the target.
void blendSpan(const std::uint32_t* from, std::uint32_t* into, int n, const Tint& tint)
{
    int i = 0;
#if defined(VESK_AVX2)
    if (wide())
        i = blendEights(from, into, n, tint);
#endif
#if defined(__SSE2__)
    const __m128i modLanes = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepMask = _mm_set1_epi32(static_cast<int>(tint.kept));
    // Four pixels wholly transparent once faded leave the pixels beneath as they are, but for
    // the unused byte of a screen without alpha.
    const __m128i unseen = _mm_set1_epi32(tint.unseen);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(into + i));
        if (_mm_movemask_epi8(_mm_cmplt_epi32(_mm_srli_epi32(s, 24), unseen)) == 0xffff) {
            if (tint.kept != 0xffffffffu)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(into + i), _mm_and_si128(d, keepMask));
            continue;
        }
        const __m128i low =
            blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), modLanes, tint.added);
        const __m128i high =
            blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), modLanes, tint.added);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + i),
                         _mm_and_si128(_mm_packus_epi16(low, high), keepMask));
    }
#endif
    const std::uint32_t mod[4] = {tint.b, tint.g, tint.r, tint.a};
    for (; i < n; ++i)
        into[i] = blendPixel(from[i], into[i], mod, tint.added) & tint.kept;
}

// The tint for a draw, or nothing when either surface isn't of the formats known.
std::optional<Tint> tintFor(const SDL_Surface& picture, const SDL_Surface& target, std::uint8_t r,
                            std::uint8_t g, std::uint8_t b, std::uint8_t a, bool added)
{
    if (!blendsInto(picture, target))
        return std::nullopt;
    const Uint32 to = target.format->format;
    // Without an alpha channel the renderer leaves the unused byte at 0.
    return Tint{r,
                g,
                b,
                a,
                added,
                to == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu,
                a == 0 ? 256 : (254 + a) / a};
}

std::uint32_t* rowOf(SDL_Surface& s, int y)
{
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s.pitch);
}

const std::uint32_t* rowOf(const SDL_Surface& s, int y)
{
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// A corner of one of the renderer's triangles: its place cut to whole pixels and doubled, so that
// pixel centres fall on whole numbers too, and the texel it maps to.
struct Corner
{
    std::int64_t x, y, u, v;
};

// Twice the signed area of a, b, c: clockwise on the screen when positive.
std::int64_t cross(const Corner& a, const Corner& b, std::int64_t cx, std::int64_t cy)
{
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// floor(n / d), for d > 0.
std::int64_t floorDiv(std::int64_t n, std::int64_t d)
{
    return n >= 0 ? n / d : -((d - 1 - n) / d);
}

// A linear function of a pixel centre (x, y), in doubled units: value = dx * x + dy * y + at0.
struct Linear
{
    std::int64_t dx = 0, dy = 0, at0 = 0;
    std::int64_t at(std::int64_t x, std::int64_t y) const { return dx * x + dy * y + at0; }
};

// One side of a triangle: the pixels whose centres lie inside it, by the fill rule that draws a
// shared side once.
struct Side
{
    Linear f;           // cross product, positive inside
    std::int64_t least; // the least value that is inside: 0 on a top or left side, else 1

    // Narrows [lo, hi], the pixels of row `y`, to those inside.
    void narrow(int y, int& lo, int& hi) const
    {
        const std::int64_t e0 = f.at(1, 2 * std::int64_t{y} + 1), step = 2 * f.dx;
        if (step > 0)
            lo = static_cast<int>(std::max<std::int64_t>(lo, -floorDiv(e0 - least, step)));
        else if (step < 0)
            hi = static_cast<int>(std::min<std::int64_t>(hi, floorDiv(e0 - least, -step)));
        else if (e0 < least)
            hi = lo - 1;
    }
};

// The side from a to b of a triangle turning `clockwise` or not, by the renderer's top-left rule.
Side side(const Corner& a, const Corner& b, bool clockwise)
{
    const bool topLeft =
        clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
    Linear f{-(b.y - a.y), b.x - a.x, 0};
    f.at0 = -f.dx * a.x - f.dy * a.y;
    if (!clockwise)
        f = {-f.dx, -f.dy, -f.at0};
    return {f, topLeft ? 0 : 1};
}

// The quotient n / d, exact and rounded down, of an n that grows by a constant pixel by pixel:
// a texel coordinate as the renderer finds it, without a division each pixel.
struct Stepper
{
    Stepper(std::int64_t n, std::int64_t step, std::int64_t divisor)
        : d(divisor), q(n / d), r(n % d), dq(floorDiv(step, d)), dr(step - dq * d)
    {}
    int next()
    {
        const auto out = static_cast<int>(q);
        q += dq;
        r += dr;
        // Without a branch: the carry comes irregularly, and would be mispredicted.
        const bool carry = r >= d;
        q += carry;
        r -= carry ? d : 0;
        return out;
    }
    // The same, k pixels on.
    Stepper ahead(std::int64_t k) const
    {
        Stepper s = *this;
        const std::int64_t over = r + k * dr;
        s.q = q + k * dq + over / d;
        s.r = over % d;
        return s;
    }

    std::int64_t d, q, r, dq, dr;
};

#if defined(VESK_AVX2)
// Eight quotients and remainders one step on, the remainders kept under d.
VESK_AVX2 inline void stepLanes(__m256i& q, __m256i& r, __m256i dq, __m256i dr, __m256i d)
{
    q = _mm256_add_epi32(q, dq);
    r = _mm256_add_epi32(r, dr);
    const __m256i carry = _mm256_cmpgt_epi32(r, _mm256_sub_epi32(d, _mm256_set1_epi32(1)));
    q = _mm256_sub_epi32(q, carry);
    r = _mm256_sub_epi32(r, _mm256_and_si256(carry, d));
}

// Gathers the texels of `count` pixels along a row, eight at a time, as far as whole eights go,
// and moves the steppers on as far; how far that is. Their divisor must be under 2^30, so that
// each of eight lanes steps in thirty-two bits.
VESK_AVX2 int gatherEights(const SDL_Surface& picture, Stepper& tu, Stepper& tv, std::uint32_t* texels,
                           int count)
{
    if (count < 8)
        return 0;
    // Lanes 0 to 7 start 0 to 7 pixels on, and step eight at a time.
    alignas(32) std::int32_t start[4][8];
    for (int k = 0; k < 8; ++k) {
        const Stepper u = tu.ahead(k), v = tv.ahead(k);
        start[0][k] = static_cast<std::int32_t>(u.q);
        start[1][k] = static_cast<std::int32_t>(u.r);
        start[2][k] = static_cast<std::int32_t>(v.q);
        start[3][k] = static_cast<std::int32_t>(v.r);
    }
    __m256i qu = _mm256_load_si256(reinterpret_cast<const __m256i*>(start[0]));
    __m256i ru = _mm256_load_si256(reinterpret_cast<const __m256i*>(start[1]));
    __m256i qv = _mm256_load_si256(reinterpret_cast<const __m256i*>(start[2]));
    __m256i rv = _mm256_load_si256(reinterpret_cast<const __m256i*>(start[3]));
    // Eight pixels on, a quotient grows by 8 dq and the whole of 8 dr / d, the rest carried.
    const std::int64_t du = 8 * tu.dr, dv = 8 * tv.dr;
    const __m256i dqu = _mm256_set1_epi32(static_cast<std::int32_t>(8 * tu.dq + du / tu.d));
    const __m256i dru = _mm256_set1_epi32(static_cast<std::int32_t>(du % tu.d));
    const __m256i dqv = _mm256_set1_epi32(static_cast<std::int32_t>(8 * tv.dq + dv / tv.d));
    const __m256i drv = _mm256_set1_epi32(static_cast<std::int32_t>(dv % tv.d));
    const __m256i d = _mm256_set1_epi32(static_cast<std::int32_t>(tu.d));
    const __m256i stride = _mm256_set1_epi32(picture.pitch / 4);
    const auto* pixels = static_cast<const int*>(picture.pixels);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(qv, stride), qu);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(texels + i), _mm256_i32gather_epi32(pixels, at, 4));
        stepLanes(qu, ru, dqu, dru, d);
        stepLanes(qv, rv, dqv, drv, d);
    }
    tu = tu.ahead(i);
    tv = tv.ahead(i);
    return i;
}
#endif

// A draw of more pixels than twice this is shared out in bands of rows.
constexpr int bandPixels = 128 * 1024;

// Blends the pixels of a triangle, within `box`, each taking the texel its centre maps to.
void blendTriangle(const SDL_Surface& picture, SDL_Surface& target, const Corner& c0, const Corner& c1,
                   const Corner& c2, const SDL_Rect& box, const Tint& tint)
{
    std::int64_t area = cross(c0, c1, c2.x, c2.y);
    if (area == 0)
        return;
    const bool clockwise = area > 0;
    const Side sides[3] = {side(c1, c2, clockwise), side(c2, c0, clockwise), side(c0, c1, clockwise)};
    area = std::abs(area);
    // Each corner weighs in at a pixel by the cross product of the side across from it; a texel
    // coordinate is the weighted sum over the area.
    const auto weighted = [&](std::int64_t Corner::*of) {
        const Linear &w0 = sides[0].f, &w1 = sides[1].f, &w2 = sides[2].f;
        return Linear{w0.dx * c0.*of + w1.dx * c1.*of + w2.dx * c2.*of,
                      w0.dy * c0.*of + w1.dy * c1.*of + w2.dy * c2.*of,
                      w0.at0 * c0.*of + w1.at0 * c1.*of + w2.at0 * c2.*of};
    };
    const Linear u = weighted(&Corner::u), v = weighted(&Corner::v);
    const int top = std::max<int>(box.y, static_cast<int>(std::min({c0.y, c1.y, c2.y}) / 2));
    const int bottom = std::min<int>(box.y + box.h, static_cast<int>(std::max({c0.y, c1.y, c2.y}) / 2));
    const int left = std::max<int>(box.x, static_cast<int>(std::min({c0.x, c1.x, c2.x}) / 2));
    const int right = std::min<int>(box.x + box.w, static_cast<int>(std::max({c0.x, c1.x, c2.x}) / 2)) - 1;
    inBands(top, bottom, bandPixels / std::max(1, right - left + 1), [&](int first, int end) {
        constexpr int chunk = 64;
        std::uint32_t texels[chunk];
        for (int y = first; y < end; ++y) {
            int lo = left, hi = right;
            for (const Side& s : sides)
                s.narrow(y, lo, hi);
            if (lo > hi)
                continue;
            const std::int64_t cx = 2 * std::int64_t{lo} + 1, cy = 2 * std::int64_t{y} + 1;
            Stepper tu(u.at(cx, cy), 2 * u.dx, area), tv(v.at(cx, cy), 2 * v.dx, area);
            std::uint32_t* into = rowOf(target, y) + lo;
            for (int n = hi - lo + 1; n > 0; n -= chunk, into += chunk) {
                const int count = std::min(n, chunk);
                int i = 0;
#if defined(VESK_AVX2)
                if (wide() && area < std::int64_t{1} << 30)
                    i = gatherEights(picture, tu, tv, texels, count);
#endif
                for (; i < count; ++i) {
                    const int tx = tu.next();
                    texels[i] = rowOf(picture, tv.next())[tx];
                }
                blendSpan(texels, into, count, tint);
            }
        }
    });
}

} // namespace

bool blendsInto(const SDL_Surface& picture, const SDL_Surface& target)
{
    const Uint32 to = target.format->format;
    return picture.format->format == SDL_PIXELFORMAT_ARGB8888 &&
           (to == SDL_PIXELFORMAT_ARGB8888 || to == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(&target);
}

bool turnedWithinReach(const SDL_Surface& picture, const SDL_FPoint (&corners)[4])
{
    constexpr float far = 1 << 20;
    return picture.w > 0 && picture.h > 0 &&
           std::all_of(std::begin(corners), std::end(corners),
                       [](SDL_FPoint p) { return std::abs(p.x) < far && std::abs(p.y) < far; });
}

std::vector<RowSpan> visibleRows(const SDL_Surface& picture)
{
    std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(picture.h, 0)));
    for (int y = 0; y < picture.h; ++y) {
        const std::uint32_t* row = rowOf(picture, y);
        const auto seen = [](std::uint32_t p) { return (p >> 24) != 0; };
        const auto first = std::find_if(row, row + picture.w, seen);
        if (first == row + picture.w)
            continue;
        const auto last = std::find_if(std::make_reverse_iterator(row + picture.w),
                                       std::make_reverse_iterator(first), seen);
        rows[static_cast<std::size_t>(y)] = {static_cast<int>(first - row),
                                             static_cast<int>(last.base() - row)};
    }
    return rows;
}

bool blendModulated(const SDL_Surface& picture, SDL_Surface& target, int x, int y, const SDL_Rect& clip,
                    std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool added,
                    const RowSpan* visible)
{
    const std::optional<Tint> tint = tintFor(picture, target, r, g, b, a, added);
    if (!tint)
        return false;
    const SDL_Rect bounds{0, 0, target.w, target.h}, placed{x, y, picture.w, picture.h};
    SDL_Rect inside{}, area{};
    if (!SDL_IntersectRect(&clip, &bounds, &inside) || !SDL_IntersectRect(&placed, &inside, &area))
        return true;
    const int from = area.x - x, to = from + area.w;
    inBands(0, area.h, bandPixels / area.w, [&](int firstRow, int endRow) {
        for (int row = firstRow; row < endRow; ++row) {
            const int py = area.y - y + row;
            const RowSpan seen = visible ? visible[py] : RowSpan{from, to};
            // Both counted from the area's left edge.
            const int first = std::clamp(seen.first, from, to) - from,
                      end = std::clamp(seen.end, from, to) - from;
            std::uint32_t* into = rowOf(target, area.y + row) + area.x;
            // A wholly transparent pixel leaves the one beneath, but for the unused byte of a screen
            // without alpha, which the renderer clears.
            if (tint->kept != 0xffffffffu) {
                const auto clear = [&tint](std::uint32_t& p) { p &= tint->kept; };
                std::for_each(into, into + first, clear);
                std::for_each(into + std::max(first, end), into + area.w, clear);
            }
            if (first < end)
                blendSpan(rowOf(picture, py) + from + first, into + first, end - first, *tint);
        }
    });
    return true;
}

bool blendTurned(const SDL_Surface& picture, SDL_Surface& target, const SDL_FPoint (&corners)[4],
                 const SDL_Rect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                 bool added)
{
    const std::optional<Tint> tint = tintFor(picture, target, r, g, b, a, added);
    if (!tint || !turnedWithinReach(picture, corners))
        return false;
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect box{};
    if (!SDL_IntersectRect(&clip, &bounds, &box))
        return true;
    // The renderer cuts each corner to whole pixels, and maps the picture's far edges onto its
    // last texels, not past them.
    const auto corner = [&corners](int i, int u, int v) {
        return Corner{2 * std::int64_t{static_cast<int>(corners[i].x)},
                      2 * std::int64_t{static_cast<int>(corners[i].y)}, u, v};
    };
    const int u = picture.w - 1, v = picture.h - 1;
    const Corner c[4] = {corner(0, 0, 0), corner(1, u, 0), corner(2, u, v), corner(3, 0, v)};
    blendTriangle(picture, target, c[0], c[1], c[2], box, *tint);
    blendTriangle(picture, target, c[0], c[2], c[3], box, *tint);
    return true;
}

} // namespace vesk::platform
