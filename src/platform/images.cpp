#include "images.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <malloc.h>
#include <thread>
#include <utility>

namespace vesk::platform {

namespace {

// Pictures from bytes share the cache with files; no resource path starts with this.
constexpr char bytesPrefix[] = "\x01bytes:";

// Whether every pixel of a picture with an alpha channel is fully transparent; stops at the
// first that isn't.
bool allTransparent(const SDL_Surface& s)
{
    const SDL_PixelFormat& f = *s.format;
    if (f.BytesPerPixel != 4 || f.Amask == 0 || SDL_MUSTLOCK(&s))
        return false;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] & f.Amask)
                return false;
    }
    return true;
}

// The picture that encoded bytes hold; null when they hold none.
SDL_Surface* load(const std::string& bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

std::size_t bytesOf(const SDL_Surface& s)
{
    return static_cast<std::size_t>(s.pitch) * static_cast<std::size_t>(s.h);
}

} // namespace

std::string doubleResolutionName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

ImageCache::Pixels::Pixels(SDL_Surface* argb) : source_{argb, visibleRows(*argb)}, bytes_(bytesOf(*argb)) {}

ImageCache::Pixels::~Pixels()
{
    for (auto& [size, sized] : sizes_)
        SDL_FreeSurface(sized.surface);
    SDL_FreeSurface(source_.surface);
}

const ImageCache::Pixels::Sized* ImageCache::Pixels::at(int w, int h)
{
    if (w == source_.surface->w && h == source_.surface->h)
        return &source_;
    if (const auto it = sizes_.find({w, h}); it != sizes_.end())
        return &it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from{0, 0, source_.surface->w, source_.surface->h}, to{0, 0, w, h};
    if (!s || SDL_SoftStretchLinear(source_.surface, &from, s, &to) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // A particle's size changes every frame, through a few dozen sizes; a picture's seldom, but
    // while it grows each size is new.
    constexpr std::size_t sizesBudget = std::size_t{8} << 20;
    if (bytes_ + bytesOf(*s) > bytesOf(*source_.surface) + sizesBudget) {
        for (auto& [size, sized] : sizes_)
            SDL_FreeSurface(sized.surface);
        sizes_.clear();
        bytes_ = bytesOf(*source_.surface);
    }
    bytes_ += bytesOf(*s);
    return &(sizes_[{w, h}] = {s, visibleRows(*s)});
}

ImageCache::ImageCache(SDL_Renderer* renderer, const engine::Storage& storage, std::size_t budgetBytes)
    : renderer_(renderer), storage_(storage), budget_(budgetBytes)
{
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        textureFormats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
    // Decoders load on first use, which two threads mustn't do at once.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    // Pictures decoded on several threads would otherwise leave their freed pixels cached in
    // each thread's own heap, tens of megabytes in all. One heap for every thread lets the next
    // picture reuse them, where handing them back to the system made each new texture fault in
    // fresh pages: a new view's first frame spent milliseconds a picture on that.
    mallopt(M_ARENA_MAX, 1);
}

ImageCache::~ImageCache()
{
    clear();
}

void ImageCache::clear()
{
    for (auto& [file, e] : entries_)
        SDL_DestroyTexture(e.picture.texture);
    entries_.clear();
    uses_.clear();
    missing_.clear();
    twins_.clear();
    bytes_ = 0;
}

std::string ImageCache::fileFor(const std::string& path, double scale) const
{
    if (scale < doubleResolutionScale)
        return path;
    // Asked at every draw of every picture: the disk is asked once.
    auto [it, fresh] = twins_.try_emplace(path);
    if (fresh) {
        const std::string twin = doubleResolutionName(path);
        it->second = storage_.resourceExists(twin) ? twin : path;
    }
    return it->second;
}

bool ImageCache::decode(const std::string& file, Picture& out, std::unique_ptr<Pixels>* pixels)
{
    const auto bytes = storage_.readResource(file);
    return bytes && decodeBytes(*bytes, out, pixels);
}

bool ImageCache::decodeBytes(const std::string& bytes, Picture& out, std::unique_ptr<Pixels>* pixels)
{
    return finish(decodeOffThread(bytes, pixels != nullptr), out, pixels);
}

std::uint32_t ImageCache::textureFormatFor(const SDL_Surface& s) const
{
    const Uint32 own = s.format->format;
    // A palette or a colour key has its own rules of promotion there.
    if (SDL_ISPIXELFORMAT_INDEXED(own) || SDL_HasColorKey(const_cast<SDL_Surface*>(&s)))
        return 0;
    const auto& formats = textureFormats_;
    if (std::find(formats.begin(), formats.end(), own) != formats.end())
        return own;
    const bool alpha = s.format->Amask != 0;
    for (const Uint32 f : formats)
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) == alpha)
            return f;
    return formats.empty() ? 0 : formats.front();
}

ImageCache::Decoded ImageCache::decodeOffThread(const std::string& bytes, bool wantPixels) const
{
    Decoded d;
    d.surface = load(bytes);
    if (!d.surface)
        return d;
    d.invisible = allTransparent(*d.surface);
    // Converted here to the texture's own format, the texture is made by a plain copy on the
    // thread that owns the renderer: converting there took half of a new view's first frame.
    if (const Uint32 format = textureFormatFor(*d.surface); format && format != d.surface->format->format)
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(d.surface, format, 0)) {
            SDL_FreeSurface(d.surface);
            d.surface = converted;
        }
    const bool transparent = SDL_ISPIXELFORMAT_ALPHA(d.surface->format->format) || SDL_HasColorKey(d.surface);
    if (wantPixels && transparent && d.surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        d.argb = SDL_ConvertSurfaceFormat(d.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    return d;
}

bool ImageCache::finish(Decoded d, Picture& out, std::unique_ptr<Pixels>* pixels)
{
    if (!d.surface)
        return false;
    out.texture = SDL_CreateTextureFromSurface(renderer_, d.surface);
    out.width = d.surface->w;
    out.height = d.surface->h;
    out.invisible = d.invisible;
    Uint32 format = 0;
    SDL_QueryTexture(out.texture, &format, nullptr, nullptr, nullptr);
    out.opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
    // Only pictures with an alpha channel are blended straight into the screen; the renderer
    // may give one an alpha channel that its file hasn't.
    if (out.texture && pixels && !out.opaque) {
        // Already in the blending format, the decoded pixels themselves are kept.
        if (!d.argb && d.surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_HasColorKey(d.surface))
            d.argb = std::exchange(d.surface, nullptr);
        else if (!d.argb)
            d.argb = SDL_ConvertSurfaceFormat(d.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (d.argb)
            *pixels = std::make_unique<Pixels>(std::exchange(d.argb, nullptr));
    }
    SDL_FreeSurface(d.argb);
    SDL_FreeSurface(d.surface);
    if (!out.texture)
        return false;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return true;
}

void ImageCache::prefetch(const std::vector<Wanted>& wanted, double scale)
{
    struct Job
    {
        std::string file;
        bool pixels;
        Decoded decoded;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> queued;
    for (const Wanted& w : wanted) {
        if (w.path.empty())
            continue;
        std::string file = fileFor(w.path, scale);
        if (entries_.count(file) || missing_.count(file) || !queued.insert(file).second)
            continue;
        jobs.push_back({std::move(file), w.pixels, {}});
    }
    // One picture gains nothing from another thread.
    if (jobs.size() < 2)
        return;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();)
            if (const auto bytes = storage_.readResource(jobs[i].file))
                jobs[i].decoded = decodeOffThread(*bytes, jobs[i].pixels);
    };
    const std::size_t threads =
        std::min<std::size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i)
            helpers.emplace_back([&work] {
                work();
                // SDL keeps a thread's error text in storage that it frees by itself only
                // for threads of its own making.
                SDL_TLSCleanup();
            });
        work();
    }
    for (Job& job : jobs) {
        if (!job.decoded.surface)
            continue;
        Picture p;
        std::unique_ptr<Pixels> pixels;
        if (finish(job.decoded, p, job.pixels ? &pixels : nullptr))
            keep(job.file, p, std::move(pixels));
    }
}

const ImageCache::Picture* ImageCache::get(const std::string& path, double scale, engine::Console& console,
                                           bool withPixels)
{
    if (path.empty())
        return nullptr;
    const std::string file = fileFor(path, scale);
    if (const auto it = entries_.find(file); it != entries_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return &it->second.picture;
    }
    if (missing_.count(file))
        return nullptr;
    Picture p;
    std::unique_ptr<Pixels> pixels;
    std::unique_ptr<Pixels>* keepPixels = withPixels ? &pixels : nullptr;
    // A twin that won't decode still leaves the plain picture.
    const bool ok = decode(file, p, keepPixels) || (file != path && decode(path, p, keepPixels));
    if (!ok) {
        missing_.insert(file);
        console.missing(path);
        return nullptr;
    }
    return keep(file, p, std::move(pixels));
}

ImageCache::Entry* ImageCache::withPixels(const std::string& path, double scale)
{
    const auto it = entries_.find(fileFor(path, scale));
    if (it == entries_.end())
        return nullptr;
    Entry& e = it->second;
    // Drawn now: the last to be given up.
    uses_.splice(uses_.begin(), uses_, e.use);
    if (e.pixels)
        return &e;
    const auto bytes = storage_.readResource(it->first);
    SDL_Surface* decoded = bytes ? load(*bytes) : nullptr;
    SDL_Surface* argb = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!argb)
        return nullptr;
    e.pixels = std::make_unique<Pixels>(argb);
    account(e, 0, e.pixels->bytes());
    return &e;
}

const SDL_Surface* ImageCache::source(const std::string& path, double scale)
{
    const Entry* e = withPixels(path, scale);
    return e ? &e->pixels->source() : nullptr;
}

const ImageCache::Pixels::Sized* ImageCache::stretched(const std::string& path, double scale, int w, int h)
{
    Entry* e = withPixels(path, scale);
    if (!e)
        return nullptr;
    const std::size_t before = e->pixels->bytes();
    const Pixels::Sized* s = e->pixels->at(w, h);
    account(*e, before, e->pixels->bytes());
    return s;
}

const ImageCache::Picture* ImageCache::fromBytes(const std::string& key, const std::string& bytes,
                                                 engine::Console& console)
{
    const std::string name = bytesPrefix + key;
    if (const auto it = entries_.find(name); it != entries_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return &it->second.picture;
    }
    if (missing_.count(name))
        return nullptr;
    Picture p;
    if (!decodeBytes(bytes, p)) {
        missing_.insert(name);
        console.line("not a picture: " + key);
        return nullptr;
    }
    return keep(name, p);
}

const ImageCache::Picture* ImageCache::keep(const std::string& file, const Picture& p,
                                            std::unique_ptr<Pixels> pixels)
{
    Entry e;
    e.picture = p;
    e.bytes = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4 +
              (pixels ? pixels->bytes() : 0);
    e.pixels = std::move(pixels);
    uses_.push_front(file);
    e.use = uses_.begin();
    bytes_ += e.bytes;
    auto& stored = entries_[file] = std::move(e);
    const Picture* result = &stored.picture;
    evict();
    // The picture just decoded is never the one given up, so `result` stays valid.
    return result;
}

void ImageCache::account(Entry& e, std::size_t before, std::size_t after)
{
    e.bytes = e.bytes - before + after;
    bytes_ = bytes_ - before + after;
    evict();
}

void ImageCache::evict()
{
    while (bytes_ > budget_ && uses_.size() > 1) {
        const std::string oldest = uses_.back();
        uses_.pop_back();
        const auto it = entries_.find(oldest);
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.picture.texture);
        entries_.erase(it);
    }
}

} // namespace vesk::platform
