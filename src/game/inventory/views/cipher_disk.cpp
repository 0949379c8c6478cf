// The cipher disk: two rings over a fixed base, each turned by a finger held on it.
#include "item_views.hpp"

#include <cmath>

namespace vesk::game::item_views {

namespace {

using engine::Phase;

constexpr engine::Point centre{240, 100};
constexpr double innerRadius = 64;
constexpr double outerRadius = 102;
constexpr double tickMs = 40;

// A finger in a ring's zone starts that ring's timer and looping sound; leaving the zone or
// lifting stops them. The angles are reached through pointers into the viewer's rings, so they
// survive this window and the disk reopens as it was left.
class CipherDisk : public ItemView
{
    using ItemView::ItemView;

    enum class Zone
    {
        Inner,
        Outer,
        Outside
    };

    struct Ring
    {
        double* angle;
        std::shared_ptr<engine::Image> picture;
        const engine::Sound* sound;
        ChannelCycle cycle;
        engine::Timers::Id timer = 0;
        int channel = 0; // where its loop plays
    };

  public:
    ~CipherDisk() override
    {
        // The window's timers stop with it; the loops are stopped here.
        stop(inner_);
        stop(outer_);
    }

  private:
    // Distance from the centre decides: (300, 100) is 60 away and Inner, (320, 100) is 80 away and
    // Outer, and (325, 180) is about 117 away and Outside, though still on the touch surface.
    static Zone zoneAt(engine::Point p)
    {
        const double d = std::hypot(p.x - centre.x, p.y - centre.y);
        return d <= innerRadius ? Zone::Inner : d <= outerRadius ? Zone::Outer : Zone::Outside;
    }

    void build() override
    {
        auto surface = std::make_shared<engine::RectShape>(180, 189, engine::Color{0, 0, 0, 1});
        surface->setPosition(centre.x, centre.y);
        surface->setAlpha(0);
        // The surface is drawn with alpha 0, so it has to be made hit-testable explicitly to
        // receive touches.
        surface->setHitTestable(true);
        insert(surface);
        // The surface holds this handler, so a strong pointer inside it would keep the surface
        // alive for good.
        std::weak_ptr<engine::DisplayObject> weakSurface = surface;
        surface->onTouch([this, alive = guard(), weakSurface](const engine::TouchEvent& e) {
            if (alive.alive())
                touch(e, weakSurface.lock());
            return true;
        });

        const auto layer = [this](const char* name) {
            return picture(std::string("img/vesk/items/") + name, centre.x, centre.y, 180, 180);
        };
        // The first and last layers never turn; the two rings lie between them in the order they
        // are added.
        layer("item_angouban_1.png");
        outer_.picture = layer("item_angouban_2.png");
        inner_.picture = layer("item_angouban_3.png");
        layer("item_angouban_4.png");
        outer_.picture->setRotation(*outer_.angle);
        inner_.picture->setRotation(*inner_.angle);

        // This window has no common name line, so the view writes its own title.
        auto title = std::make_shared<engine::Text>(
            "暗号盘", engine::TextStyle{22, {0.8, 0.8, 0.8, 1}, engine::TextAlign::Center, ctx.W});
        title->setAnchor(0, 0);
        title->setPosition(0, 180);
        insert(title);
    }

    void touch(const engine::TouchEvent& e, const engine::ObjectPtr& surface)
    {
        const Zone zone = zoneAt(e.pos);
        switch (e.phase) {
        case Phase::Began:
            if (engine::Stage* stage = surface ? surface->stage() : nullptr)
                stage->setFocus(surface, e.id);
            if (zone == Zone::Inner)
                start(inner_);
            else if (zone == Zone::Outer)
                start(outer_);
            break;
        // Moving only stops rings. A finger that slides from the inner ring to the outer one stops
        // the inner and starts nothing; it must lift and touch again.
        case Phase::Moved:
            if (zone != Zone::Outer)
                stop(outer_);
            if (zone != Zone::Inner)
                stop(inner_);
            break;
        case Phase::Ended:
        case Phase::Cancelled: // a touch the system takes away stops the rings as well
            stop(inner_);
            stop(outer_);
            if (engine::Stage* stage = surface ? surface->stage() : nullptr)
                stage->clearFocus(e.id);
            break;
        }
    }

    // Each ring has at most one timer and one loop.
    void start(Ring& ring)
    {
        // Without this, a second finger on the same ring would overwrite the timer id and leave
        // the first timer running with no way to cancel it.
        stop(ring);
        // The sound loops until stopped. With effects off play() returns 0, which stop() takes as
        // no loop, and the ring still turns.
        ring.channel = play(*ring.sound, ring.cycle, -1);
        Ring* r = &ring;
        ring.timer = every(tickMs, [r] {
            double& a = *r->angle;
            // Keeps the angle from going negative. From 0 the first tick gives 358 and the next
            // 716; it then falls by 2 to 360 and jumps to 718, which is the same as 358 on screen.
            // A full turn takes 180 ticks, or 7.2 seconds.
            if (a <= 360)
                a += 360;
            a -= 2;
            r->picture->setRotation(a);
        });
    }

    // Clearing both ids makes repeated calls harmless, which the move, release and destructor
    // paths rely on.
    void stop(Ring& ring)
    {
        if (ring.timer)
            cancel(ring.timer);
        ring.timer = 0;
        if (ring.channel)
            ctx.engine.audio().stop(ring.channel);
        ring.channel = 0;
    }

    // These initialisers run after the base constructor, so viewer() and sounds are ready. The
    // picture stays null until build(), which comes before any touch can start a ring.
    Ring inner_{&viewer().rings.inner, nullptr, &sounds.angouban_sound, ChannelCycle{1, 5}};
    Ring outer_{&viewer().rings.outer, nullptr, &sounds.angouban2_sound, ChannelCycle{6, 10}};
};

} // namespace

std::unique_ptr<ItemView> cipherDisk(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<CipherDisk>(v, info);
}

} // namespace vesk::game::item_views
