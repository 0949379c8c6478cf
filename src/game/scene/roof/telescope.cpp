// The telescope's stand on roof wall D, and the view through its eyepiece: two lighthouses far
// off that flash their signal without end.
#include "game/scene/roof/lighthouse_signal.hpp"
#include "game/scene/roof/roof.hpp"
#include "game/scene/views.hpp"

#include <vector>

namespace vesk::game {

namespace {

using engine::Phase;
using engine::Property;
using engine::Rect;

constexpr Rect mountedTelescope{171, 0, 163, 101};
constexpr Rect mountArea{200, 0, 140, 140};
constexpr Rect eyepieceArea{170, 30, 100, 100};

class Stand : public RoofView
{
  public:
    explicit Stand(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto mounted = [&r] { return r.x_d_bouenkyou == 1; };

        picture("img/vesk/x_d_bouenkyou.jpg");
        picture("img/vesk/x_d_bouenkyou1.jpg", mountedTelescope).showWhile(mounted);
        rain();
        darkening(0.5);
        area(mountArea).liveWhile([mounted] { return !mounted(); }).wants(Item::Telescope, [this] {
            mount();
        });
        link(eyepieceArea, mounted, "scene.vesk.x_d_bouenkyou_nozoku");
        backArrow("scene.vesk.x_d");
    }

    // The telescope stays on its stand for good. The panel is closed before the record
    // changes, so the file learns of the mount at the panel's next write; the menu stays.
    void mount()
    {
        play(sounds.soto_key_sound);
        ctx.itemPanelHandler.hide();
        record().x_d_bouenkyou = 1;
        record().state(Item::Telescope) = 0;
    }
};

constexpr Rect leftLighthouse{191, 140, 12, 18};
constexpr Rect rightLighthouse{311, 140, 12, 18};
constexpr Rect leftHaloRect{185.1, 131.8, 23, 23};
constexpr Rect rightHaloRect{305.1, 131.8, 23, 23};

// Through the eyepiece. The telescope's rim lies over everything, the smoke included, so it
// is the process-wide overlay; the way back is the process-wide under arrow.
class Eyepiece : public RoofView
{
  public:
    explicit Eyepiece(Context& c) : RoofView(c), signal_(true) {}

  private:
    void build() override
    {
        const bool burning = record().stove_fire == 0;
        signal_ = LighthouseSignal(burning);

        picture("img/vesk/x_d_bouenkyou_nozoku.jpg");
        cloud({200, 10, 222, 120}, -300, 300000);
        cloud({80, -30, 202, 200}, -300, 300000);
        picture("img/vesk/light_house.png", leftLighthouse).alpha(0.5);
        picture("img/vesk/light_house.png", rightLighthouse).alpha(0.3);
        left_ = picture("img/light1.png", leftHaloRect).alpha(0).ptr();
        right_ = picture("img/light1.png", rightHaloRect).alpha(0).ptr();
        rain();

        ctx.back2->setAlpha(1);
        if (burning)
            place(ctx.chimneySmoke, 319, 238, 0.7);
        flash(0);

        ctx.underBtnLsn_in_scene = [this, alive = guard()](const engine::ButtonEvent& e) {
            if (!alive.alive() || e.phase != Phase::Ended)
                return;
            ctx.engine.console().line("x_d_bouenkyou_nozoku under_b");
            go("scene.vesk.x_d_bouenkyou");
        };
        ctx.under_b->setAlpha(0.8);
    }

    void leave() override
    {
        ctx.under_b->setAlpha(0);
        stopChain();
        ctx.chimneySmoke->setAlpha(0);
        ctx.back2->setAlpha(0);
    }

    // The halos that take part in a flash; the first of them leads the chain on.
    std::vector<engine::ObjectPtr> halos(Lamp lamps) const
    {
        std::vector<engine::ObjectPtr> out;
        if (lamps != Lamp::Right)
            out.push_back(left_);
        if (lamps != Lamp::Left)
            out.push_back(right_);
        return out;
    }
    double peak(const engine::ObjectPtr& halo) const
    {
        return halo == left_ ? signal_.leftPeak() : signal_.rightPeak();
    }

    // Each step of the chain starts when the one before completes.
    void flash(std::size_t i)
    {
        if (i == flashes_.size()) {
            pause();
            return;
        }
        const auto lit = halos(flashes_[i].lamps);
        for (const auto& halo : lit)
            chain_.push_back(
                tween(halo, {{{Property::Alpha, peak(halo)}},
                             LighthouseSignal::fadeInMs,
                             flashes_[i].waitMs,
                             engine::Easing::Linear,
                             halo == lit.front() ? [this, i] { dim(i); } : std::function<void()>{}}));
    }
    void dim(std::size_t i)
    {
        const auto lit = halos(flashes_[i].lamps);
        for (const auto& halo : lit)
            chain_.push_back(
                tween(halo, {{{Property::Alpha, 0}},
                             LighthouseSignal::fadeOutMs,
                             LighthouseSignal::holdMs,
                             engine::Easing::Linear,
                             halo == lit.front() ? [this, i] { flash(i + 1); } : std::function<void()>{}}));
    }
    // A step that changes nothing and lasts the default duration, then the signal starts over.
    void pause()
    {
        engine::TweenSpec step;
        step.delay = LighthouseSignal::pauseMs;
        step.onComplete = [this] {
            stopChain();
            flash(0);
        };
        chain_.push_back(tween(right_, std::move(step)));
    }
    void stopChain()
    {
        for (const auto id : chain_)
            ctx.engine.tweens().cancel(id);
        chain_.clear();
    }

    LighthouseSignal signal_;
    const std::vector<SignalFlash> flashes_ = LighthouseSignal::flashes();
    engine::ObjectPtr left_, right_;
    std::vector<engine::Tweens::Id> chain_;
};

} // namespace

void addRoofTelescope(Context& ctx)
{
    addView<Stand>(ctx, "scene.vesk.x_d_bouenkyou");
    addView<Eyepiece>(ctx, "scene.vesk.x_d_bouenkyou_nozoku");
}

} // namespace vesk::game
