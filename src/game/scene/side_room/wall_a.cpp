// Wall A of the side room: the ladder spot, the crate that hides the oil can, the foot of the
// ladder where the climb to the upper floor begins, and the ceiling.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

class SubA : public View
{
  public:
    explicit SubA(Context& c) : View(c, weather::house) { ctx.engine.console().line("sub_a create"); }

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/sub_a.jpg");
        picture("img/vesk/sub_a_wood.jpg", {40.5, 242, 125, 78}).showWhile([&r] {
            return r.sub_d_hasigo != 1 && r.sub_d_hasigo != 2;
        });
        picture("img/vesk/sub_a_wood_totyuu.jpg", {39, 244.5, 139, 75.5}).showWhile([&r] {
            return r.sub_d_hasigo == 1;
        });
        picture("img/vesk/sub_a_hasigo.jpg", {115.5, 27, 98.5, 237}).showWhile([&r] {
            return r.sub_a_hasigo == 1;
        });
        picture("img/vesk/sub_a_himo.jpg", {43.5, 115, 45.5, 39.5}).showWhile([&r] {
            return r.sub_d_shelf_himo != 1;
        });

        area({245, 180, 130, 90}).onRelease([this] { go("scene.vesk.sub_a_box"); });
        area({105, 0, 120, 40}).liveWhile([&r] { return r.sub_a_hasigo == 0; }).onRelease([this] {
            go("scene.vesk.sub_a_ue");
        });
        area({365, 30, 90, 140}).onRelease([this] { go("scene.vesk.sub_b_wall"); });
        area({40, 75, 75, 120}).onRelease([this] { go("scene.vesk.sub_d_shelf"); });
        area({115, 40, 120, 220}).onRelease([this, &r] {
            if (r.sub_a_hasigo == 1) {
                go("scene.vesk.sub_a_sita");
            } else if (selected() == number(Item::Ladder)) {
                // The view stays, and so does an open menu: the next tap climbs.
                play(sounds.hasigo_sound, 2);
                r.sub_a_hasigo = 1;
                r.state(Item::Ladder) = 0;
                ctx.itemPanelHandler.hide();
            }
        });

        wallArrows("scene.vesk.sub_d", "scene.vesk.sub_b");
    }
};

// The crate. The oil can stands behind it; each visit finds the crate back in its place.
class SubABox : public View
{
  public:
    explicit SubABox(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        const auto pushed = [this] { return pushed_; };
        const auto oilCanThere = [this] { return pushed_ && record().item_oiler == 0; };

        picture("img/vesk/sub_a_box.jpg");
        picture("img/vesk/sub_a_box_move.jpg").showWhile(pushed);
        picture("img/vesk/item_oiler_gamen.jpg", {224.5, 83.5, 103.5, 109.5}).showWhile(oilCanThere);

        area({100, 35, 325, 175}).turned(-12).liveWhile(std::not_fn(pushed)).onRelease([this] {
            play(sounds.wood_move_sound);
            pushed_ = true;
        });
        area({-10, 65, 180, 250}).turned(26).liveWhile(pushed).onRelease([this] {
            play(sounds.wood_move2_sound);
            pushed_ = false;
        });
        // The can and its area follow `item_oiler`, so the pick-up need not hide them itself.
        area({225, 88, 100, 100}).liveWhile(oilCanThere).onRelease([this] {
            pickUp(Item::OilCan, "img/vesk/items/item_oiler.png", 200, 200);
        });

        backArrow("scene.vesk.sub_a");
    }

    bool pushed_ = false;
};

// The foot of the ladder. The climb hands its raised input lock to the cut-scene, which lifts it.
class SubASita : public View
{
  public:
    explicit SubASita(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        picture("img/vesk/sub_a_sita.jpg");
        area({130, 0, 230, 320}).onRelease([this] {
            lock();
            play(sounds.hasigo_noboru_sound);
            play(sounds.hasigo_noboru2_sound);
            ctx.viewGroup.hide();
            goDirectly("scene.vesk.anim_sita_to_ue");
        });
        backArrow("scene.vesk.sub_a");
    }
};

class SubAUe : public View
{
  public:
    explicit SubAUe(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        picture("img/vesk/sub_a_ue.jpg");
        backArrow("scene.vesk.sub_a");
    }
};

} // namespace

void addSideRoomWallA(Context& ctx)
{
    addView<SubA>(ctx, "scene.vesk.sub_a");
    addView<SubABox>(ctx, "scene.vesk.sub_a_box");
    addView<SubASita>(ctx, "scene.vesk.sub_a_sita");
    addView<SubAUe>(ctx, "scene.vesk.sub_a_ue");
}

} // namespace vesk::game
