// The candle holder on wall C, where the lit candle stands when a game starts: the first light
// of the upper floor. It is taken with no item and can be put back.
#include "game/scene/candle_overlay.hpp"
#include "game/scene/light.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

constexpr engine::Point flameInHolder{228, 100};
constexpr double flameAlpha = 0.8;

class CandleHolder : public CandleTakingView
{
  public:
    explicit CandleHolder(Context& c) : CandleTakingView(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        const LightState light = LightState::upperFloor(r);
        const bool inHolder = candleInHolder(r);

        picture("img/vesk/ue_c_rousoku_nasi.jpg");
        litEmpty_ = picture("img/vesk/ue_c_rousoku_nasi_light.jpg");
        litEmpty_.alpha(light.lit() ? 1 : 0);
        candle_ = picture("img/vesk/ue_c_rousoku.jpg");
        candle_.alpha(inHolder ? 1 : 0);
        flame_ = emitter("particle/cabdle2.json", "particle/candle2.png", false);
        if (flame_) {
            flame_->setPosition(flameInHolder.x, flameInHolder.y);
            flame_->setAlpha(inHolder ? flameAlpha : 0);
        }
        // Seen by the candle's own flame while it stands here.
        darkening(light.lit() || inHolder ? 0.5 : 0);

        area({165, 60, 120, 140}).liveWhile([&r] { return candleInHolder(r); }).onRelease([this] { take(); });
        // Lit by the lantern alone, it is live but wants the candle, which then can't be held.
        area({110, 20, 200, 200})
            .liveWhile([&r] { return !candleInHolder(r) && upperFloorLit(r); })
            .wants(Item::LitCandle, [this] { putBack(); });
        backArrow([this] {
            return previousScene() == "scene.vesk.ue_c" ? "scene.vesk.ue_c" : "scene.vesk.ue_c_door";
        });

        candleGotOverlay(flame_, [this] { overlayTapped(); });
        const engine::Color white{1, 1, 1, 1};
        caption_ = std::make_shared<engine::Text>(
            "蜡烛", engine::TextStyle{22, white, engine::TextAlign::Center, ctx.W});
        hint_ = std::make_shared<engine::Text>("＊拿着蜡烛\n    可以照亮黑暗的场所",
                                               engine::TextStyle{15, white, engine::TextAlign::Left, ctx.W});
        place(caption_, 0, 220);
        place(hint_, 155, 35);
    }

    void place(const std::shared_ptr<engine::Text>& text, double x, double y)
    {
        text->setAnchor(0, 0);
        text->setPosition(x, y);
        text->setAlpha(0);
        insert(text);
    }

    void take()
    {
        candle_.alpha(0);
        if (flame_)
            flame_->setAlpha(0);
        auto& r = record();
        r.state(Item::LitCandle) = 1;
        r.item_rousoku_fire = 1;
        r.ue_c_rousoku = 1;
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
        play(sounds.item_get_sound, 30);
        showCandleGot();
        if (r.rousoku_hajime == 0) {
            caption_->setAlpha(1);
            hint_->setAlpha(1);
        } else {
            litEmpty_.alpha(1);
        }
    }

    void overlayTapped()
    {
        if (record().rousoku_hajime == 0) {
            // The first candle: the cut-scene shows the door growing light, and lifts the lock.
            lock();
            goDirectly("scene.vesk.anim_dark_to_light");
        } else {
            hideCandleGot();
        }
    }

    void putBack()
    {
        play(sounds.totte_drop_sound, 5);
        fade(candle_.ptr(), 1, 300, 100);
        if (flame_) {
            flame_->setPosition(flameInHolder.x, flameInHolder.y);
            fade(flame_, flameAlpha, 300, 100);
        }
        auto& r = record();
        r.state(Item::LitCandle) = 0;
        r.ue_c_rousoku = 0;
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
    }

    Picture litEmpty_, candle_;
    std::shared_ptr<engine::Emitter> flame_;
    std::shared_ptr<engine::Text> caption_, hint_;
};

} // namespace

void addUpperFloorCandle(Context& ctx)
{
    addView<CandleHolder>(ctx, "scene.vesk.ue_c_rousoku");
}

} // namespace vesk::game
