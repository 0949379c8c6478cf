/*
 * Draws frame rate, memory and clock lines over the game and prints the context's named values to
 * the console. startDebugOverlays sets up both: getDebugGroup builds the panel around the overlay
 * from createFps, and startGlobalChecker adds a hook that draws nothing. The overlay and the hook
 * run on every frame through advance, the clock line on a 100 ms timer. The optional textureBytes
 * function is handed down to the overlay, which calls it on each frame.
 */
#include "debug_overlays.hpp"

#include "game/context.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace vesk::game {

using namespace engine;

namespace {

constexpr Color white{1, 1, 1, 1};
constexpr std::size_t rateRing = 30;

// Gives up to fourteen significant digits and drops trailing zeros: 1536 bytes over 1024 print as
// 1.5.
std::string decimal(double v)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.14g", v);
    return text;
}

std::shared_ptr<Text> debugLine(Group& parent, const std::string& text, double y)
{
    auto line = parent.add<Text>(text, TextStyle{18, white, TextAlign::Left, settings::W});
    line->setAnchor(0, 0);
    line->setPosition(10, y);
    return line;
}

// Runs a function on every frame while it stands on the stage; it shows nothing.
class FrameHook : public DisplayObject
{
  public:
    explicit FrameHook(std::function<void()> fn) : fn_(std::move(fn)) {}
    void advance(double) override { fn_(); }

  private:
    std::function<void()> fn_;
};

} // namespace

FpsOverlay::FpsOverlay(double top, std::function<double()> textureBytes)
    : top_(top), textureBytes_(std::move(textureBytes))
{
    const char* initial[3] = {"0/10", "0/10", "0"};
    for (int i = 0; i < 3; ++i)
        lines_[i] = debugLine(*this, initial[i], top_ + 20 * i);
}

void FpsOverlay::advance(double nowMs)
{
    Group::advance(nowMs);
    // A gap of 20 ms gives a rate of 50. A gap of zero or less counts as rate 0, which keeps the
    // division out of trouble.
    const double elapsed = nowMs - previous_;
    previous_ = nowMs;
    // The clock adds up thirds of milliseconds; a hair of slack keeps 30 from reading 29.
    const int rate = elapsed > 0 ? static_cast<int>(std::floor(1000 / elapsed + 1e-6)) : 0;
    rates_.push_back(rate);
    if (rates_.size() > rateRing)
        rates_.pop_front();
    // The new rate is already in the list, so it is not empty here. A slow frame stays the minimum
    // until 30 later ones have pushed it out.
    int lowest = 10000;
    for (int r : rates_)
        lowest = std::min(lowest, r);

    // The memory the game holds on the heap.
    const double heapKb = static_cast<double>(mallinfo2().uordblks) / 1024;
    // An empty function counts as 0 bytes. These are millions of bytes, while the heap figure
    // above is in units of 1024.
    const double textureMb = (textureBytes_ ? textureBytes_() : 0) / 1000000;
    lines_[0]->setText("Mem: " + decimal(heapKb) + "KB");
    lines_[1]->setText("Tex_Mem: " + decimal(textureMb) + "MB");
    lines_[2]->setText("FPS: " + std::to_string(rate) + "(min: " + std::to_string(lowest) + ")");
    for (int i = 0; i < 3; ++i)
        lines_[i]->setPosition(10, top_ + 20 * i);
}

std::shared_ptr<FpsOverlay> createFps(Context& context, double top, std::function<double()> textureBytes)
{
    auto overlay = std::make_shared<FpsOverlay>(top, std::move(textureBytes));
    context.engine.stage().insert(overlay);
    return overlay;
}

std::shared_ptr<Group> getDebugGroup(Context& ctx, std::function<double()> textureBytes)
{
    Stage& stage = ctx.engine.stage();
    auto group = stage.add<Group>();
    auto panel = group->add<RectShape>(ctx.W - 20, ctx.H - 40, Color{0, 0, 0, 1});
    panel->setAnchor(0, 0);
    panel->setPosition(10, 20);
    panel->setAlpha(48.0 / 255);
    group->insert(createFps(ctx, 20, std::move(textureBytes)));

    // No clock source or position counter feeds the first two lines, so they keep their
    // placeholders; the third shows the game clock, the only clock the game reads.
    debugLine(*group, "UTCtime:----", 80);
    debugLine(*group, "GPSCount:----", 100);
    auto osTime = debugLine(stage, "osTimeDate:----", 120);
    // The callback keeps a reference to the context, so the timer is tied to the context's own
    // lifetime guard.
    ctx.engine.timers().every(ctx.lifetime.guard(), 100, [&ctx, osTime](int) {
        // The clock is in milliseconds and the cast drops the fraction: 90500 becomes 90 s, shown
        // as 1970/01/01 00:01:30.
        const auto seconds = static_cast<std::time_t>(ctx.engine.now() / 1000);
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        char text[64];
        std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &utc);
        osTime->setText(std::string("osTimeDate: ") + text);
    });
    return group;
}

void startGlobalChecker(Context& ctx)
{
    // Held by shared pointer so that copies of the function would still count on one counter.
    auto frame = std::make_shared<long>(0);
    auto hook = std::make_shared<FrameHook>([&ctx, frame] {
        if (*frame % 100 == 0) {
            const std::string dashes(46, '-');
            Console& console = ctx.engine.console();
            console.line(dashes);
            int count = 0;
            for (const auto& [name, value] : ctx.names()) {
                if (name.find("sound") != std::string::npos)
                    continue;
                console.line(std::string("k ").append(name).append(" v ").append(value));
                ++count;
            }
            console.line("_g_n\t" + std::to_string(count));
            console.line(dashes);
        }
        ++*frame;
    });
    ctx.engine.stage().insertAt(0, hook);
}

void startDebugOverlays(Context& context, std::function<double()> textureBytes)
{
    getDebugGroup(context, std::move(textureBytes));
    startGlobalChecker(context);
}

} // namespace vesk::game
