/*
 * Opens an SDL window and drives the engine from it. The run loop steps the engine when a frame is
 * due, draws if something changed, and spends the rest of the time waiting for events. Events go
 * through handle(), which turns mouse and finger positions into content coordinates and passes
 * them on through deliver(). The flags running_, suspended_ and redraw_ are how the event side
 * steers the loop. Input conversion depends on refit() having set the pixel size and the
 * letterbox.
 */
#include "app.hpp"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vesk::platform {

using engine::Phase;
using engine::Point;
using engine::TouchInput;

namespace {

const char* phaseName(Phase p)
{
    switch (p) {
    case Phase::Began:
        return "began";
    case Phase::Moved:
        return "moved";
    case Phase::Ended:
        return "ended";
    case Phase::Cancelled:
        return "cancelled";
    }
    return "";
}

bool shiftHeld()
{
    return (SDL_GetModState() & KMOD_SHIFT) != 0;
}

} // namespace

App::App(const engine::Storage& storage, AppOptions options) : options_(options)
{
    // Made before SDL starts, and first of the three helpers, because the canvas and the measurer
    // are both built on it.
    fonts_ = std::make_unique<Fonts>();
    // Keeps SDL from making touch events out of the mouse, which would deliver one press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The software renderer draws into the window's own framebuffer: copied through an OpenGL
    // texture instead, it would load and start OpenGL before the first frame, and every frame
    // would pay for the copy.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // With no display SDL falls back to drivers that show nothing: that is no display either.
    const auto noDisplay = [] {
        const char* driver = SDL_GetCurrentVideoDriver();
        return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    };
    // Asked with nothing to connect to, the display libraries print noise of their own.
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return v && *v;
    };
    // SDL_VIDEODRIVER alone is enough to try. With it set to "dummy", SDL may start, but
    // noDisplay() then still refuses.
    const bool nothingToTry = !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
    if (nothingToTry || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || noDisplay()) {
        // The destructor doesn't run when a constructor throws, so SDL is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw StartError("Vesk needs a display: run it on a desktop, or under Xvfb.");
    }
    window_ = SDL_CreateWindow("Vesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, startWidth,
                               startHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        throw StartError(std::string("Vesk could not open its window: ") + SDL_GetError() + ".");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
        throw StartError(std::string("Vesk could not draw in its window: ") + SDL_GetError() + ".");
    canvas_ = std::make_unique<SdlCanvas>(renderer_, storage, *fonts_);
    SDL_RendererInfo info{};
    // draw() uses this to decide whether to fetch the window's surface again.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && SDL_strcmp(info.name, "software") == 0;
    measurer_ = std::make_unique<FontMeasurer>(*fonts_, canvas_->scale());
    // Sets the size and the letterbox once by hand, so that drawing and input don't depend on a
    // size event arriving first.
    refit();
}

App::~App()
{
    // The order matters: measurer and canvas go before the fonts they were given, the canvas
    // before its renderer, and the renderer before its window. Left to the members' own
    // destruction, the canvas would outlive the renderer.
    measurer_.reset();
    canvas_.reset();
    fonts_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On a high density screen the output has more pixels than the window has units, so the renderer
// is asked first and the window's size is only the fallback.
void App::refit()
{
    if (SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_) != 0)
        SDL_GetWindowSize(window_, &pixelWidth_, &pixelHeight_);
    canvas_->fit(pixelWidth_, pixelHeight_);
    redraw_ = true;
}

// Mouse positions come in window units and are scaled to pixels before the letterbox is undone. In
// a window 960 wide with 1920 pixels, x = 480 becomes pixel 960. The floor of 1 avoids a division
// by zero for a window without size.
Point App::fromWindow(double x, double y) const
{
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return canvas_->letterbox().toContent(
        {x * pixelWidth_ / std::max(w, 1), y * pixelHeight_ / std::max(h, 1)});
}

// SDL gives finger positions as fractions of the window, so they are multiplied by the pixel size
// directly: 0.5 of 1920 is 960.
Point App::fromNormalised(double x, double y) const
{
    return canvas_->letterbox().toContent({x * pixelWidth_, y * pixelHeight_});
}

void App::deliver(engine::Engine& engine, const std::vector<TouchInput>& touches)
{
    for (const auto& t : touches) {
        if (options_.traceInput) {
            char line[96];
            std::snprintf(line, sizeof line, "touch %d %s %.1f %.1f", t.id, phaseName(t.phase), t.pos.x,
                          t.pos.y);
            // Written before the engine gets the touch, so the line precedes whatever the touch
            // makes the engine print.
            engine.console().line(line);
        }
        engine.touch(t);
    }
}

void App::suspend(engine::Engine& engine, bool suspended)
{
    // Several window events can report the same change, such as minimised and hidden; only the
    // first one acts.
    if (suspended == suspended_)
        return;
    suspended_ = suspended;
    engine.audio().setPaused(suspended);
    redraw_ = true;
}

void App::handle(engine::Engine& engine, const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            suspend(engine, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            suspend(engine, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refit();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes from a touch are skipped here, since the finger events
        // already deliver that touch.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            const bool marking = shiftHeld();
            deliver(engine, mouse_.press(fromWindow(e.button.x, e.button.y), marking));
            // The marks are drawn by draw() and not by the engine, whose needsDraw() can't know of
            // them, so a redraw is asked for here.
            redraw_ = redraw_ || marking;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            deliver(engine, mouse_.move(fromWindow(e.motion.x, e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            deliver(engine, mouse_.release(fromWindow(e.button.x, e.button.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
            break;
        const auto found = fingers_.find(e.tfinger.fingerId);
        int id = 0;
        if (e.type == SDL_FINGERDOWN) {
            // Every new contact gets the next number, even if the device uses its own id again, so
            // the engine doesn't take two contacts for one.
            id = fingers_[e.tfinger.fingerId] = nextFinger_++;
        } else if (found != fingers_.end()) {
            // Copied before the entry is erased, as the release still has to carry the id.
            id = found->second;
            if (e.type == SDL_FINGERUP)
                fingers_.erase(found);
        } else {
            // A move or release without a recorded press has no id to go by and is dropped.
            break;
        }
        const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                            : e.type == SDL_FINGERUP ? Phase::Ended
                                                     : Phase::Moved;
        deliver(engine, {{id, phase, fromNormalised(e.tfinger.x, e.tfinger.y)}});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are ignored, so holding Escape gives the engine one down and one up.
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
            const auto phase =
                e.type == SDL_KEYDOWN ? engine::KeyEvent::Phase::Down : engine::KeyEvent::Phase::Up;
            if (options_.traceInput)
                engine.console().line(std::string("key back ") +
                                      (phase == engine::KeyEvent::Phase::Down ? "down" : "up"));
            engine.key({phase, "back"});
        } else if (e.type == SDL_KEYUP &&
                   (e.key.keysym.sym == SDLK_LSHIFT || e.key.keysym.sym == SDLK_RSHIFT) && !shiftHeld() &&
                   !mouse_.marks().empty()) {
            // Runs once neither shift key is held: letting go of one while the other is down keeps
            // the marks.
            deliver(engine, mouse_.shiftReleased());
            redraw_ = true;
        }
        break;
    default:
        break;
    }
}

void App::draw(engine::Engine& engine)
{
    // The software renderer draws into the window's surface, which a resize replaces.
    if (software_)
        canvas_->setTarget(SDL_GetWindowSurface(window_));
    canvas_->drawFrame(engine, pixelWidth_, pixelHeight_);
    // Drawn after the engine's frame, so the marks lie on top of it.
    for (const Point& m : mouse_.marks()) {
        canvas_->fillCircle({}, m, 7, {1, 0.35, 0.2, 1}, 0.85);
        canvas_->fillCircle({}, m, 2.5, {1, 1, 1, 1}, 1);
    }
    SDL_RenderPresent(renderer_);
    redraw_ = false;
    if (options_.traceInput && !shownFirst_)
        engine.console().line("frame shown");
    if (options_.traceFrames)
        engine.console().line("frame drawn");
    shownFirst_ = true;
}

// Each pass runs at most one due frame, then waits for events until the next one. Drawing happens
// only within a due frame, so a burst of events costs no extra draws.
void App::run(engine::Engine& engine)
{
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(engine::Engine::frameMs));
    auto next = Clock::now();
    running_ = true;
    SDL_Event e;
    while (running_) {
        if (suspended_) {
            // Nothing runs, not even the clock, until the window is back.
            if (SDL_WaitEvent(&e))
                handle(engine, e);
            // Moves the due time along while suspended, so the frames missed in that time aren't
            // made up afterwards.
            next = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        if (now >= next) {
            engine.frame();
            // Touches that mouse_ hands over after a frame reach the engine before the drawing
            // below, so their effect can show in the same frame.
            deliver(engine, mouse_.frameDone());
            // Tests drive the window by what it shows, whatever speed the machine runs at.
            if (options_.traceInput && engine.scenes().current() != tracedScene_) {
                tracedScene_ = engine.scenes().current();
                engine.console().line("scene " + tracedScene_);
            }
            // Counted from the due time and not from now, so small delays don't add up: with 33 ms
            // frames, one due at 100 and run at 104 leaves the next due at 133, not 137.
            next += frame;
            // After a long stall, go on from now rather than racing to catch up.
            if (now - next > 5 * frame)
                next = now + frame;
            if (redraw_ || engine.needsDraw())
                draw(engine);
        }
        // The cast drops the fraction and the 1 added below makes up for it: 12.7 ms left gives a
        // wait of 13, where 12 would wake too early and spin. Past the due time the wait is 1 ms.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max<long long>(wait, 0)) + 1)) {
            handle(engine, e);
            // Empties the queue before the next frame, so events don't pile up at one per pass; a
            // quit among them ends it at once.
            while (running_ && SDL_PollEvent(&e))
                handle(engine, e);
        }
    }
}

} // namespace vesk::platform
