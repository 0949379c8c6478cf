// Wall B of the main room, the hub of the shelf, the box and the picture; and the top of the
// wall, where the shelf key lies at the start of a game.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Where the state pictures lie on the wall; the pictures are baked to these rectangles.
constexpr engine::Rect keyOnTop{235, 20, 50, 26};
constexpr engine::Rect keyOnFloor{236, 232, 32, 22};
constexpr engine::Rect shelfLock{172, 160, 34, 30};
constexpr engine::Rect sandbox{418, 232, 62, 58};

constexpr engine::Point sparkleOnTop{260, 33};
constexpr engine::Point sparkleOnFloor{252, 243};

class MainB : public View
{
  public:
    explicit MainB(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        ctx.engine.console().line("main_b create");
        auto& r = record();
        r.main_b_shelf = 0;

        const auto onTop = [&r] { return r.key_drop != 1; };
        const auto onFloor = [&r] { return r.key_drop == 1 && r.item_shelf_key != 1; };
        const auto dug = [&r] { return r.main_c_sand == 1; };

        picture("img/vesk/main_b.jpg");
        picture("img/vesk/main_b_ue_key.jpg", keyOnTop).showWhile(onTop);
        picture("img/vesk/main_b_sita_key.jpg", keyOnFloor).showWhile(onFloor);
        picture("img/vesk/main_b_naka_key.jpg", shelfLock).showWhile([&r] { return r.b_shelf_key != 1; });
        picture("img/vesk/main_b_sand.jpg", sandbox).showWhile([&r, dug] {
            return dug() && r.main_c_sand_bag == 1;
        });
        picture("img/vesk/main_b_sand_yama.jpg", sandbox).showWhile([&r, dug] {
            return dug() && r.main_c_sand_bag != 1;
        });
        if (onTop())
            sparkle(sparkleOnTop.x, sparkleOnTop.y, 600, 2500);
        else if (onFloor())
            sparkle(sparkleOnFloor.x, sparkleOnFloor.y, 800, 2500);
        else
            stillSparkle(sparkleOnTop.x, sparkleOnTop.y);

        area({290, 190, 110, 80}).onRelease([this] { go("scene.vesk.main_b_box"); });
        area({135, 200, 107, 60}).onRelease([this] { go("scene.vesk.main_b_shelf_sita"); });
        area({225, 0, 70, 60}).liveWhile(onTop).onRelease([this] { go("scene.vesk.main_b_ue"); });
        area({135, 80, 107, 120}).onRelease([this] { go("scene.vesk.main_b_shelf"); });
        area({243, 180, 40, 80}).onRelease([this] { go("scene.vesk.main_b_shelf_waki"); });
        area({293, 88, 90, 70}).onRelease([this] { go("scene.vesk.main_b_picture"); });
        wallArrows("scene.vesk.main_a", "scene.vesk.main_c");
    }
};

// The top of the wall: the poker knocks the shelf key off, and it falls out of the picture.
class MainBUe : public View
{
  public:
    explicit MainBUe(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        picture("img/vesk/main_b_ue.jpg");
        const auto lying = [this] { return record().key_drop == 0; };
        picture("img/vesk/item_shelf_key_gamen.jpg", {97, 48, 59, 38.5}).showWhile(lying);
        const Picture falling = picture("img/vesk/item_shelf_key_gamen.png", {113, 52, 32.5, 32.5}).alpha(0);

        area({85, 20, 90, 90}).liveWhile(lying).wants(Item::Poker, [this, falling] {
            play(sounds.key_move_sound);
            falling.alpha(1);
            record().key_drop = 1;
            ctx.itemPanelHandler.hide(); // writes the fall at once; the poker stays held
            using engine::Property;
            tween(falling.ptr(), {{{Property::X, 150},
                                   {Property::Y, 420},
                                   {Property::Rotation, 200},
                                   {Property::XScale, 1.7},
                                   {Property::YScale, 1.7}},
                                  550,
                                  20,
                                  engine::Easing::InSine});
            after(540, [this] { play(sounds.key_drop_sound); });
        });
        // No input lock: the way back stays open during the fall.
        backArrow("scene.vesk.main_b");
    }
};

} // namespace

void addMainRoomWallB(Context& ctx)
{
    addView<MainB>(ctx, "scene.vesk.main_b");
    addView<MainBUe>(ctx, "scene.vesk.main_b_ue");
}

} // namespace vesk::game
