// The accumulator between upper walls B and C: the overview, the crank socket where the crank
// wheel is fitted and turned once to charge it, the dial close-up and the dial panel whose enter
// button, once charged, plays the lamp code of the dial's value.
#include "accumulator.hpp"

#include "game/scene/views.hpp"

#include <string>

namespace vesk::game {

namespace {

// Four views share one saved state. The overview leads to the crank socket and to the dial
// close-up, and the close-up leads on to the dial panel; the socket and both dial views return
// straight to the overview. Fitting the wheel sets tikudenki_handle, which the overview and the
// socket draw from. The panel steps tikudenki_num, and the other dial pictures follow that number.
// Enter reads handle_mawasu: just the value 1 leads on to the lamp code scene.
constexpr const char* overview = "scene.vesk.ue_b_tikudenki";
constexpr const char* socket = "scene.vesk.ue_b_tikudenki_handle";
constexpr const char* dialCloseUp = "scene.vesk.ue_b_tikudenki_up";
constexpr const char* dialPanel = "scene.vesk.ue_b_tikudenki_up_up";
// Compared with ue_b_tikudenki to choose where the overview's back arrow leads; any other value
// leads to wall B.
constexpr int fromWallC = 1;

// The overview's dial at 2 to 9; its background shows it at 1.
constexpr engine::Rect overviewDialAt[] = {
    {353, 153, 34.5, 28.5}, {345.5, 149, 44, 36}, {345.5, 151.5, 41.5, 32}, {343.5, 141, 53, 48},
    {342.5, 151, 52, 35.5}, {341, 149, 52.5, 33}, {346, 148.5, 50, 38},     {341, 148.5, 56, 34},
};
// The panel's dial at every value.
constexpr engine::Rect panelDialAt[] = {
    {120, 86, 192, 137},       {123.5, 78, 189.5, 150}, {138, 79.5, 169.5, 143},
    {160.5, 87, 132.5, 136},   {161.5, 78, 157, 133},   {162, 73.5, 144.5, 138.5},
    {165.5, 85.5, 142, 141.5}, {163.5, 83, 157.5, 138}, {164, 79.5, 154, 155},
};

class Overview : public View
{
  public:
    explicit Overview(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/ue_b_tikudenki.jpg");
        picture("img/vesk/item_handle_gamen.jpg", {99.5, 96, 56.5, 79}).showWhile([&r] {
            return r.tikudenki_handle != 0;
        });
        // The table starts at value 2, hence v - 2: value 5 takes overviewDialAt[3]. At value 1
        // all eight pictures stay transparent and the background's own dial is seen.
        for (int v = 2; v <= AccumulatorDial::high; ++v)
            picture("img/vesk/ue_b_switch" + std::to_string(v) + ".jpg", overviewDialAt[v - 2])
                .alpha(r.tikudenki_num == v ? 1 : 0);
        darkening(0.5);

        area({310, 70, 110, 130}).onRelease([this] { go(dialCloseUp); });
        area({95, 65, 100, 100}).onRelease([this] { go(socket); });
        backArrow(
            [this] { return record().ue_b_tikudenki == fromWallC ? "scene.vesk.ue_c" : "scene.vesk.ue_b"; });
    }
};

class CrankSocket : public View
{
  public:
    explicit CrankSocket(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        // Reads the record at each call, so once fit() has set the flag the wheel appears, the
        // fitting area goes dead and the turning area comes alive.
        const auto fitted = [&r] { return r.tikudenki_handle == 1; };
        picture("img/vesk/ue_b_tikudenki_handle.jpg");
        picture("img/vesk/item_handle_gamen2.jpg", {136, 59.5, 155.5, 188}).showWhile(fitted);
        darkening(0.5);

        // This area lies wholly inside the turning area below, x 190 to 310 within 170 to 310, so
        // the opposite conditions on fitted are what keep the two from being live together.
        area({190, 40, 120, 120}).liveWhile(std::not_fn(fitted)).onRelease([this] {
            if (selected() == number(Item::CrankWheel))
                fit();
            else
                message("有插孔・・・");
        });
        // It turns once only: charged, the socket answers nothing but its back arrow.
        area({170, 40, 140, 200})
            .liveWhile([&r, fitted] { return fitted() && r.handle_mawasu == 0; })
            .onRelease([this] { turn(); });
        backArrow(overview);
    }

    // Moves the wheel from the player's items to the socket. The flag and the item state must
    // change together, or the wheel would be in both places or in neither.
    void fit()
    {
        play(sounds.tikudenki_handle_tukeru_sound, 1);
        auto& r = record();
        r.tikudenki_handle = 1;
        r.state(Item::CrankWheel) = 0;
        ctx.itemPanelHandler.hide();
    }

    // handle_mawasu is not changed here, so the area's condition still holds during the 500 ms
    // wait; the lock has to come first to keep a second tap from starting another wait.
    void turn()
    {
        // The cut-scene lifts the lock at its end.
        lock();
        after(500, [this] {
            ctx.viewGroup.hide();
            goDirectly("scene.vesk.anim_tikudenki_mawasu");
        });
    }
};

class DialCloseUp : public View
{
  public:
    explicit DialCloseUp(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        // A copy taken at build is enough, since no area of this view changes the dial.
        const int value = record().tikudenki_num;
        picture("img/vesk/ue_b_tikudenki_up.jpg");
        for (int v = 2; v <= AccumulatorDial::high; ++v)
            picture(dialCloseUpPicture(v), dialCloseUpAt[v - 2]).alpha(value == v ? 1 : 0);
        darkening(0.5);

        area({170, 170, 165, 90}).onRelease([this] { go(dialPanel); });
        backArrow(overview);
    }
};

class DialPanel : public View
{
  public:
    explicit DialPanel(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/ue_b_tikudenki_up_up.jpg");
        // Bound to the record, unlike the other two views, because the dial turns while this view
        // is shown. The table has an entry for value 1 too, hence v - 1.
        for (int v = AccumulatorDial::low; v <= AccumulatorDial::high; ++v)
            picture("img/vesk/ue_b_tikudenki_switch" + std::to_string(v) + ".jpg", panelDialAt[v - 1])
                .showWhile([&r, v] { return r.tikudenki_num == v; });
        light_ = picture("img/vesk/ue_b_tikudenki_enter.jpg", {318.5, 94.5, 90.5, 101}).alpha(0);
        darkening(0.5);

        area({100, 100, 100, 120}).onRelease([this] { step(-1); });
        area({200, 100, 100, 120}).onRelease([this] { step(+1); });
        area({315, 105, 90, 90}).onRelease([this] { pressEnter(); });
        backArrow(overview);
    }

    // At 9 a step up finds no next value: no click sounds and the number stays, but the message is
    // still cleared. The reference writes straight into the record, which the dial pictures read.
    void step(int direction)
    {
        int& value = record().tikudenki_num;
        const auto next = AccumulatorDial::stepped(value, direction);
        if (next)
            play(sounds.tikudenki_switch_sound, dialClicks_);
        messageOut(500);
        if (next)
            value = *next;
    }

    // The light comes on at once and fades out, and the outcome is decided only when the fade
    // ends. Charged, the full lock then covers a further 700 ms before the lamp code; uncharged,
    // shortUnlock gives control back before the message.
    void pressEnter()
    {
        ctx.no_click->toFront();
        play(sounds.tikudenki_enter_sound, enterClicks_);
        light_.alpha(1);
        fade(light_.ptr(), 0, 200, 200, engine::Easing::Linear, [this] {
            if (record().handle_mawasu == 1) {
                // The lamp code lifts the lock at its end.
                lock();
                after(700, [this] { goDirectly("scene.vesk.anim_tikudenki"); });
            } else {
                shortUnlock();
                message("什么事都没发生・・・");
            }
        });
    }

    Picture light_;
    ChannelCycle dialClicks_{4, 7};
    ChannelCycle enterClicks_{1, 3};
};

} // namespace

void addUpperFloorAccumulator(Context& ctx)
{
    addView<Overview>(ctx, overview);
    addView<CrankSocket>(ctx, socket);
    addView<DialCloseUp>(ctx, dialCloseUp);
    addView<DialPanel>(ctx, dialPanel);
}

} // namespace vesk::game
