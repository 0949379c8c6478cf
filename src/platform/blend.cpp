#include "blend.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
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

} // namespace

bool blendModulated(const SDL_Surface& picture, SDL_Surface& target, int x, int y, const SDL_Rect& clip,
                    std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool added)
{
    const Uint32 to = target.format->format;
    if (picture.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        (to != SDL_PIXELFORMAT_ARGB8888 && to != SDL_PIXELFORMAT_RGB888) || SDL_MUSTLOCK(&target))
        return false;
    // Without an alpha channel the renderer leaves the unused byte at 0.
    const std::uint32_t kept = to == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu;
    const SDL_Rect bounds{0, 0, target.w, target.h}, placed{x, y, picture.w, picture.h};
    SDL_Rect inside{}, area{};
    if (!SDL_IntersectRect(&clip, &bounds, &inside) || !SDL_IntersectRect(&placed, &inside, &area))
        return true;
    const std::uint32_t mod[4] = {b, g, r, a};
    for (int row = 0; row < area.h; ++row) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(
                               static_cast<const Uint8*>(picture.pixels) +
                               static_cast<std::ptrdiff_t>(area.y - y + row) * picture.pitch) +
                           (area.x - x);
        auto* into =
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) +
                                             static_cast<std::ptrdiff_t>(area.y + row) * target.pitch) +
            area.x;
        int i = 0;
#if defined(__SSE2__)
        const __m128i modLanes = _mm_set_epi16(a, r, g, b, a, r, g, b);
        const __m128i zero = _mm_setzero_si128();
        const __m128i keepMask = _mm_set1_epi32(static_cast<int>(kept));
        for (; i + 4 <= area.w; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(into + i));
            const __m128i low =
                blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), modLanes, added);
            const __m128i high =
                blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), modLanes, added);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into + i),
                             _mm_and_si128(_mm_packus_epi16(low, high), keepMask));
        }
#endif
        for (; i < area.w; ++i)
            into[i] = blendPixel(from[i], into[i], mod, added) & kept;
    }
    return true;
}

} // namespace vesk::platform
