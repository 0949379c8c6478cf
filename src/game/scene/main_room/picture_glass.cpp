// The picture on wall A behind dirty glass; the wet cloth wipes it once and for all.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Where the dirt lies on the glass; it is baked to this rectangle.
constexpr engine::Rect dirtOnGlass{120, 5, 220, 240};

class PictureGlass : public View
{
  public:
    explicit PictureGlass(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/main_a_picture.jpg");
        // Set once: the wipe fades it on its own timeline.
        const Picture dirt = picture("img/vesk/main_a_picture_dirty.jpg", dirtOnGlass);
        dirt.alpha(r.picture_clean == 1 ? 0.2 : 1);
        area({135, 20, 190, 210}).liveWhile([&r] { return r.picture_clean == 0; }).onRelease([this, dirt] {
            const int item = selected();
            if (item == number(Item::WetCloth))
                wipe(dirt);
            else if (item == number(Item::Cloth))
                message("用干燥的布擦一擦・・・");
            else
                message("玻璃脏的不行・・・");
        });
        backArrow("scene.vesk.main_a");
    }

    void wipe(const Picture& dirt)
    {
        lock();
        play(sounds.nuno_huku_sound);
        play(sounds.nuno_huku2_sound);
        messageOut();
        record().picture_clean = 1;
        fade(dirt.ptr(), 0.2, 1600, 1200, engine::Easing::Linear,
             [this] { after(300, [this] { unlock(); }); });
    }
};

} // namespace

void addPictureGlass(Context& ctx)
{
    addView<PictureGlass>(ctx, "scene.vesk.main_a_picture");
}

} // namespace vesk::game
