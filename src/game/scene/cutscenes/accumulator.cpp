// The accumulator's two cut-scenes: the crank turned, and the lamp code of the dial.
#include "game/scene/upper_floor/accumulator.hpp"

#include "game/scene/cut_scene.hpp"
#include "game/scene/cutscenes/lamp_code.hpp"
#include "game/scene/views.hpp"

#include <algorithm>

namespace vesk::game {

namespace {

using engine::Easing;
using engine::Property;

// The fitted crank wheel turned five times.
class CrankTurn : public CutScene
{
  public:
    explicit CrankTurn(Context& c) : CutScene(c, "scene.vesk.ue_b_tikudenki", 500) {}

  private:
    void build() override
    {
        play(sounds.tikudenki_handle_mawasu_sound, 1);
        play(sounds.tikudenki_handle_mawasu2_sound, 2);
        play(sounds.tikudenki_handle_mawasu3_sound, 3);
        // The overlay's openings show the weather; with the outside door open, the other pair.
        const bool doorOpen = record().ue_c_door == 1;
        picture(doorOpen ? "img/vesk/anim_tikudenki_mawasu2.jpg" : "img/vesk/anim_tikudenki_mawasu.jpg");
        // Made between the two pictures, so that the rain is seen only through the openings of the
        // second.
        downpour("particle/vesk_ue.json", "particle/vesk_c_door.png", 0.5, 0.4);
        picture(doorOpen ? "img/vesk/anim_tikudenki_mawasu2.png" : "img/vesk/anim_tikudenki_mawasu.png");
        const Picture crank = pictureCentred("img/vesk/anim_tikudenki_handle.png", 239.5, 148.5, 60, 220);
        darkening(0.5);
        // 1800 degrees are five full turns. They run from 300 to 5900 ms, and finish() adds its
        // wait of 500 before the next view.
        tween(crank.ptr(),
              {{{Property::Rotation, 1800}}, 5600, 300, Easing::InOutQuad, [this] { finish(); }});
        // Set as the scene starts, so it already holds when the next view is built.
        record().handle_mawasu = 1;
    }
};

// The lamps flash the code of the dial's value.
class LampCode : public CutScene
{
  public:
    explicit LampCode(Context& c) : CutScene(c, "scene.vesk.ue_b_tikudenki_up", 500) {}

  private:
    void build() override
    {
        picture("img/vesk/ue_b_tikudenki_up.jpg");
        // The order must follow the enum Lamp, whose values index this array below.
        const Picture lamps[] = {picture("img/vesk/ue_b_tikudenki_light_l.jpg"),
                                 picture("img/vesk/ue_b_tikudenki_light_r.jpg"),
                                 picture("img/vesk/ue_b_tikudenki_light_lr.jpg")};
        for (const Picture& p : lamps)
            p.alpha(0);
        // The clamp keeps the code from being empty. A 0 would give no flashes, and finish() would
        // never be called.
        const int n = std::clamp(record().tikudenki_num, 1, 9);
        // The pictures begin at 2, hence the index v - 2. For 1 none is shown and the backdrop
        // stands alone.
        for (int v = 2; v <= 9; ++v)
            picture(dialCloseUpPicture(v), dialCloseUpAt[v - 2]).alpha(v == n ? 1 : 0);
        darkening(0.5);

        // A dial at 5 gives one left and two rights, so m is 3.
        const std::vector<Lamp> code = lampCode(n);
        const int m = static_cast<int>(code.size());
        play(sounds.tikudenki_light_sound, 1);
        after(500, [this, m] {
            if (ctx.isSE)
                ctx.engine.audio().play(
                    sounds.tikudenki_light2_sound,
                    {ctx.sChannel[static_cast<std::size_t>(flashChannels_.next() - 1)], m - 1});
        });
        // One flash is slower than a run of them.
        const double in = m == 1 ? 200 : 150, out = m == 1 ? 200 : 50;
        // Flash k lights at 500 + 800 * k ms and starts to go out 400 ms later. With three flashes
        // they light at 500, 1300 and 2100, and the last is dark at 2550.
        for (int k = 0; k < m; ++k) {
            const auto& lamp = lamps[static_cast<int>(code[static_cast<std::size_t>(k)])].ptr();
            fade(lamp, 1, in, 500 + 800 * k);
            std::function<void()> then;
            // Only the last fade-out ends the scene; the others carry an empty function.
            if (k == m - 1)
                then = [this] { finish(); };
            fade(lamp, 0, out, 900 + 800 * k, Easing::Linear, std::move(then));
        }
    }

    ChannelCycle flashChannels_{2, 5};
};

} // namespace

void addAccumulatorCutScenes(Context& ctx)
{
    addView<CrankTurn>(ctx, "scene.vesk.anim_tikudenki_mawasu");
    addView<LampCode>(ctx, "scene.vesk.anim_tikudenki");
}

} // namespace vesk::game
