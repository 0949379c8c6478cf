// The rain barrel on roof wall B: the flat bit lying on it, and under it the lever that lets its
// water into the pipe down to the faucet.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Two views share one lever flag in the record. The upper one shows the lever's position, offers
// the bit for pickup and leads to the close-up, where a click flips the flag. Pictures follow the
// flag by themselves, but the sound of the water has to be started and faded by hand: on arrival
// with the lever pulled, on each toggle and on leaving.
constexpr const char* barrel = "scene.vesk.x_b_barrel";
constexpr int waterChannel = 26;
// The water runs louder here than at the valves, right under the barrel.
constexpr double waterVolume = 0.8;

class Barrel : public View
{
  public:
    explicit Barrel(Context& c) : View(c, weather::roof) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto bitThere = [&r] { return r.item_minus_driver_saki == 0; };
        picture("img/vesk/x_b_barrel.jpg");
        picture("img/vesk/x_b_barrel_hiku.jpg", {298, 163, 60, 59}).showWhile([&r] {
            return r.barrel_lever == 1;
        });
        picture("img/vesk/item_minus_saki_gamen.jpg", {167, 68.5, 98.5, 64.5}).showWhile(bitThere);
        downpour("particle/vesk_x.json", "particle/vesk_x.png", 0.4, 0.4);
        darkening(0.5);

        area({280, 160, 80, 80}).onRelease([this] { go("scene.vesk.x_b_barrel_sita"); });
        area({170, 65, 90, 70}).liveWhile(bitThere).onRelease([this] {
            pickUp(Item::FlatBit, "img/vesk/items/item_minus_driver_saki.png", 200, 200);
        });
        backArrow("scene.vesk.x_b");
    }
};

class BarrelLever : public View
{
  public:
    explicit BarrelLever(Context& c) : View(c, weather::roof) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/x_b_barrel_sita.jpg");
        picture("img/vesk/x_b_barrel_sita_hiku.jpg", {185.5, 68.5, 158, 181.5}).showWhile([&r] {
            return r.barrel_lever == 1;
        });
        downpour("particle/vesk_x.json", "particle/vesk_x.png", 0.4, 0.4);
        darkening(0.5);
        // A lever pulled on an earlier visit has no click to start the sound, so it is started
        // here, with a shorter fade than the 800 ms after a pull.
        if (r.barrel_lever == 1)
            startWater(500);

        area({180, 80, 160, 120}).onRelease([this] { toggle(); });
        backArrow(barrel);
    }

    // No picture is touched here: the showWhile above follows the flag. The flag changes even with
    // sound effects off, since only the audio depends on isSE.
    void toggle()
    {
        if (ctx.isSE) {
            play(sounds.taru_lever_sound, leverClicks_);
            play(sounds.taru_lever2_sound, leverThuds_);
        }
        // A reference, so the assignments below write straight into the record.
        int& lever = record().barrel_lever;
        if (lever == 1) {
            lever = 0;
            if (ctx.isSE)
                ctx.engine.audio().fadeOut(waterChannel, 200);
        } else {
            lever = 1;
            startWater(800);
        }
    }

    // The volume goes to 0 before the loop starts, so that it rises from silence instead of
    // starting with a burst.
    void startWater(double fadeInMs)
    {
        if (!ctx.isSE)
            return;
        auto& audio = ctx.engine.audio();
        audio.setVolume(waterChannel, 0);
        audio.play(sounds.river_sound, {waterChannel, -1});
        audio.fade(waterChannel, fadeInMs, waterVolume);
    }

    // Ends the sound, not the flow: barrel_lever keeps its value, and the next visit starts the
    // sound from it.
    void leave() override
    {
        if (ctx.isSE)
            ctx.engine.audio().fadeOut(waterChannel, 1300);
    }

    // The two sounds of one toggle have separate channel ranges, 1 to 3 and 4 to 6, both clear of
    // the water on 26.
    ChannelCycle leverClicks_{1, 3};
    ChannelCycle leverThuds_{4, 6};
};

} // namespace

void addRoofBarrel(Context& ctx)
{
    addView<Barrel>(ctx, barrel);
    addView<BarrelLever>(ctx, "scene.vesk.x_b_barrel_sita");
}

} // namespace vesk::game
