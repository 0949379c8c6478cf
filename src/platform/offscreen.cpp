/*
 * Draws engine frames with a software renderer into a surface in memory, which shot() then saves
 * as PNG. The canvas also has that surface as its target, so it can blend some pictures into it
 * without the renderer.
 */
#include "offscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace vesk::platform {

OffscreenScreen::OffscreenScreen(const engine::Storage& storage, int pixelWidth, int pixelHeight)
    : width_(std::max(1, pixelWidth)), height_(std::max(1, pixelHeight))
{
    fonts_ = std::make_unique<Fonts>();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        throw StartError(std::string("Vesk could not make an off-screen picture: ") + SDL_GetError() + ".");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        throw StartError(std::string("Vesk could not draw off screen: ") + SDL_GetError() + ".");
    canvas_ = std::make_unique<SdlCanvas>(renderer_, storage, *fonts_);
    canvas_->fit(width_, height_);
    canvas_->setTarget(surface_);
    measurer_ = std::make_unique<FontMeasurer>(*fonts_, canvas_->scale());
}

OffscreenScreen::~OffscreenScreen()
{
    // Users go before what they use: the canvas destroys textures that belong to the renderer, and
    // the renderer draws into the surface.
    measurer_.reset();
    canvas_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void OffscreenScreen::draw(engine::Engine& engine)
{
    canvas_->drawFrame(engine, width_, height_);
    // SDL may queue draws; the flush puts them in the surface before its pixels are read.
    SDL_RenderFlush(renderer_);
}

bool OffscreenScreen::shot(engine::Engine& engine, const std::string& png, std::string* error)
{
    draw(engine);
    if (IMG_SavePNG(surface_, png.c_str()) != 0) {
        if (error)
            *error = "cannot write " + png + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace vesk::platform
