#include "sdl_canvas.hpp"

#include "bands.hpp"
#include "blend.hpp"
#include "engine/engine.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace vesk::platform {

using engine::Affine;
using engine::Color;
using engine::Point;
using engine::Rect;

namespace {

SDL_Color vertexColor(Color c, double alpha)
{
    const auto channel = [](double v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

SDL_Vertex vertex(Point p, SDL_Color c, float u, float v)
{
    return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, v}};
}

// Where a rectangle's top left, top right, bottom right and bottom left corners land on the
// screen, as the renderer is given them.
struct Corners
{
    SDL_FPoint at[4];
};

Corners corners(const Affine& t, Rect r)
{
    Corners out{};
    const Point p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (int i = 0; i < 4; ++i) {
        const Point q = t.apply(p[i]);
        out.at[i] = {static_cast<float>(q.x), static_cast<float>(q.y)};
    }
    return out;
}

} // namespace

TextImages::~TextImages()
{
    for (auto& [key, e] : entries_)
        SDL_DestroyTexture(e.line.texture);
}

const TextImages::Line* TextImages::get(int pixelSize, bool bold, const std::string& line)
{
    Key key{pixelSize, bold, line};
    if (const auto it = entries_.find(key); it != entries_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return &it->second.line;
    }
    TTF_Font* font = fonts_.font(pixelSize, bold);
    if (!font || line.empty())
        return nullptr;
    // White glyphs, tinted by the vertex colour when drawn, so one texture serves every colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return nullptr;
    Line l{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!l.texture)
        return nullptr;
    SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(l.texture, SDL_ScaleModeLinear);
    while (bytes_ > budget_ && !uses_.empty()) {
        const auto oldest = entries_.find(uses_.back());
        bytes_ -= static_cast<std::size_t>(oldest->second.line.width) * oldest->second.line.height * 4;
        SDL_DestroyTexture(oldest->second.line.texture);
        entries_.erase(oldest);
        uses_.pop_back();
    }
    uses_.push_front(key);
    bytes_ += static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height) * 4;
    return &entries_.emplace(std::move(key), Entry{l, uses_.begin()}).first->second.line;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const engine::Storage& storage, Fonts& fonts)
    : renderer_(renderer), fonts_(fonts), images_(renderer, storage), text_(renderer, fonts)
{
    fit(static_cast<int>(engine::Engine::contentSize.x), static_cast<int>(engine::Engine::contentSize.y));
}

void SdlCanvas::fit(int pixelWidth, int pixelHeight)
{
    box_ = Letterbox::fit(pixelWidth, pixelHeight, engine::Engine::contentSize);
}

void SdlCanvas::begin(int pixelWidth, int pixelHeight, engine::Console& console)
{
    fit(pixelWidth, pixelHeight);
    console_ = &console;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    clearClip();
}

namespace {

// Draws nothing: notes the pictures that a frame will draw.
class PictureRequests : public engine::Canvas
{
  public:
    explicit PictureRequests(const SdlCanvas& canvas) : canvas_(canvas) {}
    void drawImage(const std::string& path, const Affine& transform, Rect, double alpha,
                   const engine::ImageRegion* region) override
    {
        if (alpha > 0)
            wanted.push_back({path, canvas_.blendsStraight(transform, alpha, region)});
    }
    void drawTintedImage(const std::string& path, const Affine&, Rect, double alpha, Color,
                         engine::BlendMode) override
    {
        // Particles: many draws of a few pictures.
        if (alpha > 0 && (wanted.empty() || wanted.back().path != path))
            wanted.push_back({path, canvas_.blendsTintedStraight()});
    }
    void fillRect(const Affine&, Rect, Color, double) override {}
    void fillCircle(const Affine&, Point, double, Color, double) override {}
    void drawText(const Affine&, Rect, const engine::TextStyle&, const std::string&, double) override {}

    std::vector<ImageCache::Wanted> wanted;

  private:
    const SdlCanvas& canvas_;
};

} // namespace

void SdlCanvas::drawFrame(engine::Engine& engine, int pixelWidth, int pixelHeight)
{
    begin(pixelWidth, pixelHeight, engine.console());
    PictureRequests requests(*this);
    engine.drawStage(requests);
    images_.prefetch(requests.wanted, box_.scale);
    engine.draw(*this);
}

SDL_Rect SdlCanvas::contentPixels() const
{
    return {static_cast<int>(std::lround(box_.x)), static_cast<int>(std::lround(box_.y)),
            static_cast<int>(std::lround(box_.w)), static_cast<int>(std::lround(box_.h))};
}

void SdlCanvas::setClip(Rect content)
{
    // Whole pixels that the rectangle touches, so that a frame's edge isn't eaten by rounding.
    const Affine t = box_.transform();
    const Point a = t.apply({content.x, content.y});
    const Point b = t.apply({content.x + content.w, content.y + content.h});
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    const SDL_Rect wanted{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect area = contentPixels();
    SDL_Rect clip{};
    clippedAway_ = !SDL_IntersectRect(&wanted, &area, &clip);
    if (!clippedAway_) {
        SDL_RenderSetClipRect(renderer_, &clip);
        clip_ = {clip.x, clip.y, clip.w, clip.h};
    }
}

void SdlCanvas::clearClip()
{
    clippedAway_ = false;
    const SDL_Rect area = contentPixels();
    SDL_RenderSetClipRect(renderer_, &area);
    clip_ = {area.x, area.y, area.w, area.h};
}

void SdlCanvas::quad(SDL_Texture* texture, const Affine& transform, Rect local, Rect uv, Color color,
                     double alpha, engine::BlendMode blend, bool opaque)
{
    // Held particles come first, as they were drawn first.
    drawHeld();
    const Affine t = box_.transform() * transform;
    const SDL_Color c = vertexColor(color, alpha);
    if (c.a == 0 || clippedAway_)
        return;
    const auto u0 = static_cast<float>(uv.x), v0 = static_cast<float>(uv.y);
    const auto u1 = static_cast<float>(uv.x + uv.w), v1 = static_cast<float>(uv.y + uv.h);
    const Corners q = corners(t, local);
    const SDL_Vertex v[4] = {
        {q.at[0], c, {u0, v0}}, {q.at[1], c, {u1, v0}}, {q.at[2], c, {u1, v1}}, {q.at[3], c, {u0, v1}}};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_BlendMode mode = blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Blending what has no transparency only copies it, pixel for pixel, at many times the cost.
    if (mode == SDL_BLENDMODE_BLEND && c.a == 255 && (opaque || !texture))
        mode = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    // The renderer takes a texture's blend mode when the draw is queued; put it back for the
    // next plain draw of the same picture.
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    // Most quads are upright rectangles: copied as a rectangle, the software renderer blits them
    // many times faster than it fills two triangles.
    if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
        const SDL_FRect dst{v[0].position.x, v[0].position.y, v[2].position.x - v[0].position.x,
                            v[2].position.y - v[0].position.y};
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
        } else {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            const SDL_Rect src{
                static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                static_cast<int>(std::lround(uv.w * w)), static_cast<int>(std::lround(uv.h * h))};
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
    } else {
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    }
    if (texture && mode != SDL_BLENDMODE_BLEND)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::drawImage(const std::string& path, const Affine& transform, Rect local, double alpha,
                          const engine::ImageRegion* region)
{
    if (alpha <= 0 || !console_)
        return;
    const ImageCache::Picture* p =
        images_.get(path, box_.scale, *console_, blendsStraight(transform, alpha, region));
    // Blending pixels that are wholly transparent leaves every pixel beneath as it was.
    if (!p || p->invisible)
        return;
    // Faded, stretched or turned, a picture with an alpha channel is blended straight into the
    // screen, many times faster. One without is left to the renderer, which copies it, or fades
    // it with other roundings.
    if (!region && !p->opaque &&
        blendDirect(path, transform, local, {1, 1, 1, 1}, alpha, engine::BlendMode::Normal))
        return;
    Rect uv{0, 0, 1, 1};
    // Regions count in the sheet's points; as fractions of the sheet they fit any twin.
    if (region && region->sheetSize.x > 0 && region->sheetSize.y > 0)
        uv = {region->source.x / region->sheetSize.x, region->source.y / region->sheetSize.y,
              region->source.w / region->sheetSize.x, region->source.h / region->sheetSize.y};
    quad(p->texture, transform, local, uv, {1, 1, 1, 1}, alpha, engine::BlendMode::Normal, p->opaque);
}

bool SdlCanvas::blendDirect(const std::string& path, const Affine& transform, Rect local, Color color,
                            double alpha, engine::BlendMode blend)
{
    if (!target_)
        return false;
    const Affine t = box_.transform() * transform;
    const bool upright = t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0;
    const Corners q = corners(t, local);
    const SDL_FPoint(&at)[4] = q.at;
    // The renderer copies a quad in line with the screen's axes as a rectangle, flipped if need
    // be; of those only the upright copy is matched here. Any other it fills as two triangles.
    const bool inLine = at[0].y == at[1].y && at[2].y == at[3].y && at[0].x == at[3].x && at[1].x == at[2].x;
    if (!upright && inLine)
        return false;
    const SDL_Color c = vertexColor(color, alpha);
    if (c.a == 0 || clippedAway_)
        return true;
    const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    const bool added = blend == engine::BlendMode::Additive;
    if (!upright) {
        const SDL_Surface* source = images_.source(path, box_.scale);
        if (!source)
            return false;
        if (holding_) {
            if (!blendsInto(*source, *target_) || !turnedWithinReach(*source, at))
                return false;
            const auto [lowX, highX] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
            const auto [lowY, highY] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
            held_.push_back(
                {source,
                 nullptr,
                 true,
                 {at[0], at[1], at[2], at[3]},
                 {},
                 clip,
                 c,
                 added,
                 static_cast<long long>(std::min<float>(highX - lowX, static_cast<float>(target_->w)) *
                                        std::min<float>(highY - lowY, static_cast<float>(target_->h)))});
            return true;
        }
        SDL_RenderFlush(renderer_);
        return blendTurned(*source, *target_, at, clip, c.r, c.g, c.b, c.a, added);
    }
    // Neither tinted nor faded, a copy is blended by the renderer with other roundings.
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255)
        return false;
    // Far out, or not a number, it is left to the renderer, which draws nothing of it.
    constexpr float far = 1 << 20;
    if (!(std::abs(at[0].x) < far && std::abs(at[0].y) < far && std::abs(at[2].x) < far &&
          std::abs(at[2].y) < far))
        return false;
    // Whole pixels as the renderer takes them from a copy's rectangle: each part cut to an integer.
    const int w = static_cast<int>(at[2].x - at[0].x), h = static_cast<int>(at[2].y - at[0].y);
    const SDL_Rect placed{static_cast<int>(at[0].x), static_cast<int>(at[0].y), w, h};
    // The renderer stretches a copy cut by the clip from the cut part of the picture, which
    // samples it otherwise; only a copy cut by the screen's own edge is stretched whole.
    SDL_Rect inside{};
    const bool clipIsScreen = clip.x == 0 && clip.y == 0 && clip.w == target_->w && clip.h == target_->h;
    if (w <= 0 || h <= 0 ||
        (!clipIsScreen && (!SDL_IntersectRect(&placed, &clip, &inside) || !SDL_RectEquals(&inside, &placed))))
        return false;
    const ImageCache::Pixels::Sized* stretched = images_.stretched(path, box_.scale, w, h);
    if (!stretched)
        return false;
    if (holding_) {
        if (!blendsInto(*stretched->surface, *target_))
            return false;
        held_.push_back({stretched->surface,
                         stretched->visible.data(),
                         false,
                         {},
                         {placed.x, placed.y},
                         clip,
                         c,
                         added,
                         static_cast<long long>(w) * h});
        return true;
    }
    SDL_RenderFlush(renderer_);
    return blendModulated(*stretched->surface, *target_, placed.x, placed.y, clip, c.r, c.g, c.b, c.a, added,
                          stretched->visible.data());
}

void SdlCanvas::beginParticles()
{
    holding_ = target_ != nullptr;
}

void SdlCanvas::endParticles()
{
    drawHeld();
    holding_ = false;
}

void SdlCanvas::drawHeld()
{
    if (held_.empty())
        return;
    SDL_RenderFlush(renderer_);
    long long work = 0;
    for (const Held& h : held_)
        work += h.pixels;
    // Bands of a quarter of a million pixels' work each at least: less isn't worth waking a thread.
    constexpr long long bandWork = 256LL * 1024;
    const int rows = target_->h;
    const int least = work > 0 ? static_cast<int>(std::max<long long>(1, rows * bandWork / work)) : rows;
    inBands(0, rows, least, [this](int first, int end) {
        const SDL_Rect band{0, first, target_->w, end - first};
        for (const Held& h : held_) {
            SDL_Rect clip{};
            if (!SDL_IntersectRect(&h.clip, &band, &clip))
                continue;
            const SDL_Color& c = h.color;
            if (h.turned)
                blendTurned(*h.picture, *target_, h.at, clip, c.r, c.g, c.b, c.a, h.added);
            else
                blendModulated(*h.picture, *target_, h.place.x, h.place.y, clip, c.r, c.g, c.b, c.a, h.added,
                               h.visible);
        }
    });
    held_.clear();
}

void SdlCanvas::drawTintedImage(const std::string& path, const Affine& transform, Rect local, double alpha,
                                Color tint, engine::BlendMode blend)
{
    if (alpha <= 0 || !console_)
        return;
    const ImageCache::Picture* p = images_.get(path, box_.scale, *console_, blendsTintedStraight());
    if (!p)
        return;
    // The tint's own alpha is already in `alpha`, as the emitters pass it; only its colour
    // multiplies the picture.
    if (blendDirect(path, transform, local, {tint.r, tint.g, tint.b, 1}, alpha, blend))
        return;
    quad(p->texture, transform, local, {0, 0, 1, 1}, {tint.r, tint.g, tint.b, 1}, alpha, blend);
}

void SdlCanvas::drawImageBytes(const std::string& key, const std::string& bytes, const Affine& transform,
                               Rect local, double alpha)
{
    if (alpha <= 0 || !console_)
        return;
    if (const ImageCache::Picture* p = images_.fromBytes(key, bytes, *console_))
        quad(p->texture, transform, local, {0, 0, 1, 1}, {1, 1, 1, 1}, alpha);
}

void SdlCanvas::fillRect(const Affine& transform, Rect local, Color color, double alpha)
{
    quad(nullptr, transform, local, {0, 0, 1, 1}, color, alpha);
}

void SdlCanvas::fillCircle(const Affine& transform, Point centre, double radius, Color color, double alpha)
{
    const SDL_Color c = vertexColor(color, alpha);
    if (c.a == 0 || radius <= 0 || clippedAway_)
        return;
    const Affine t = box_.transform() * transform;
    const double pixels =
        radius * box_.scale * std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    const int segments = std::clamp(static_cast<int>(pixels), 12, 128);
    vertices_.clear();
    vertices_.push_back(vertex(t.apply(centre), c, 0, 0));
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * M_PI * i / segments;
        vertices_.push_back(
            vertex(t.apply({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}), c, 0, 0));
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(segments) * 3);
    for (int i = 1; i <= segments; ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlCanvas::drawText(const Affine& transform, Rect local, const engine::TextStyle& style,
                         const std::string& text, double alpha)
{
    if (alpha <= 0 || text.empty())
        return;
    const TextLines& layout = fonts_.layout(style, text, box_.scale);
    const double s = box_.scale;
    const double box = local.w > 0 ? local.w : style.wrapWidth > 0 ? style.wrapWidth : layout.width() / s;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextImages::Line* line = text_.get(layout.pixelSize, layout.bold, layout.lines[i]);
        if (!line)
            continue;
        const double w = line->width / s;
        const double free = box - layout.widths[i] / s;
        const double x = local.x + (style.align == engine::TextAlign::Left     ? 0
                                    : style.align == engine::TextAlign::Center ? free / 2
                                                                               : free);
        double y = local.y + static_cast<double>(i) * layout.lineHeight / s;
        double snappedX = x;
        if (transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1) {
            // Unturned and unscaled, a line lands on whole pixels and stays sharp.
            const Affine t = box_.transform() * transform;
            const Point p = t.apply({x, y});
            snappedX += (std::round(p.x) - p.x) / s;
            y += (std::round(p.y) - p.y) / s;
        }
        quad(line->texture, transform, {snappedX, y, w, line->height / s}, {0, 0, 1, 1}, style.color, alpha);
    }
}

} // namespace vesk::platform
