// The shelf on wall B: its doors and drawers, its keyhole and its inside; the base with two
// drawers, the lower one screwed shut from the side; and the side, where the fallen key lies.
#include "game/scene/key_close_up.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// These names serve for registering, for moving between views and for the previousScene() test in
// MainBShelf::build, so a scene has to be renamed here and nowhere else in the file.
constexpr const char* shelfScene = "scene.vesk.main_b_shelf";
constexpr const char* keyholeScene = "scene.vesk.main_b_key";
constexpr const char* insideScene = "scene.vesk.main_b_shelf_stone";
constexpr const char* baseScene = "scene.vesk.main_b_shelf_sita";
constexpr const char* sideScene = "scene.vesk.main_b_shelf_waki";
constexpr const char* wallScene = "scene.vesk.main_b";

// Where the state pictures lie; each lies under the area that acts on it.
constexpr engine::Rect leftDrawerOut{148, 178, 100, 92};
// Overlaps the left drawer's picture from x 236 to 248; the two are never out together.
constexpr engine::Rect rightDrawerOut{236, 178, 100, 92};
constexpr engine::Rect stone2{260, 215, 70, 70};
constexpr engine::Rect cloth{250, 58, 90, 60};
constexpr engine::Rect shelfKeyhole{210, 190, 70, 50};
constexpr engine::Rect doorsAjar{50, 10, 380, 260};
constexpr engine::Rect keyInHole{255, 110, 120, 120};
constexpr engine::Rect handleFitting{303, 170, 60, 60};

// Doors and drawers are kept in the view, the lock and the items in the record. A drawer can be
// pulled only while the doors are open, and closing the doors pushes both in, so left_ or right_
// being true implies open_.
class MainBShelf : public View
{
  public:
    explicit MainBShelf(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Back from the inside the doors stand open.
        open_ = previousScene() == insideScene;
        const auto open = [this] { return open_; };
        const auto shut = [this] { return !open_; };
        const auto locked = [&r] { return r.b_shelf_key != 1; };
        // The stone lies in the right drawer, so it shows and can be taken only while that drawer
        // is out.
        const auto stoneThere = [this, &r] { return right_ && r.item_stone2 == 0; };
        const auto clothThere = [this, &r] { return open_ && r.item_nuno == 0; };

        picture("img/vesk/main_b_shelf.jpg");
        picture("img/vesk/main_b_shelf_open.jpg").showWhile(open);
        picture("img/vesk/main_b_shelf_l.jpg", leftDrawerOut).showWhile([this] { return left_; });
        picture("img/vesk/main_b_shelf_r.jpg", rightDrawerOut).showWhile([this] { return right_; });
        picture("img/vesk/item_stone2_gamen.jpg", stone2).showWhile(stoneThere);
        picture("img/vesk/item_nuno_gamen.jpg", cloth).showWhile(clothThere);
        picture("img/vesk/main_b_shelf_key.jpg", shelfKeyhole).showWhile(locked);
        const Picture ajar = picture("img/vesk/main_b_shelf_tyotto.jpg", doorsAjar).alpha(0);

        // Live whether the doors are open or shut. A pulled-out drawer reaches down to y 270 and
        // so covers part of this area; the drawers' areas are registered later, so keep this one
        // ahead of them.
        area({140, 240, 200, 40}).onRelease([this] { go(baseScene); });
        area({180, 120, 120, 70})
            .liveWhile(shut)
            .rattles(ajar,
                     {&sounds.shelf_tyotto_sound, &sounds.c_door_tyotto_sound, &sounds.shelf_tyotto2_sound},
                     locked)
            .onRelease([this] {
                play(sounds.c_door_open_sound);
                open_ = true;
            });
        // Ends at y 176, above the drawers' areas, which start at y 178, so looking inside and
        // pulling a drawer don't compete for a touch.
        area({155, 116, 100, 60}).liveWhile(open).onRelease([this] { go(insideScene); });
        area({210, 190, 70, 50}).liveWhile([shut, locked] { return shut() && locked(); }).onRelease([this] {
            go(keyholeScene);
        });
        // Shared by both doors: touching either one closes the pair and pushes in whichever drawer
        // is out.
        const auto close = [this] {
            play(sounds.shelf_close_sound);
            open_ = left_ = right_ = false;
        };
        area({50, 10, 100, 260}).turned(-3).liveWhile(open).onRelease(close);
        area({330, 10, 100, 260}).turned(3).liveWhile(open).onRelease(close);
        // At most one drawer is out: pulling one pushes the other in without a sound.
        area({160, 178, 85, 60}).liveWhile([this] { return open_ && !left_; }).onRelease([this] {
            play(sounds.wood_move_sound);
            left_ = true;
            right_ = false;
        });
        area({246, 178, 83, 60}).liveWhile([this] { return open_ && !right_; }).onRelease([this] {
            play(sounds.wood_move_sound);
            right_ = true;
            left_ = false;
        });
        area(leftDrawerOut).liveWhile([this] { return left_; }).onRelease([this] {
            play(sounds.wood_move2_sound);
            left_ = false;
        });
        // Still live while the stone lies in the drawer. The stone's area falls largely inside
        // this one and is registered after it, so the order of the two matters.
        area(rightDrawerOut).liveWhile([this] { return right_; }).onRelease([this] {
            play(sounds.wood_move2_sound);
            right_ = false;
        });
        area(stone2).liveWhile(stoneThere).onRelease([this] {
            pickUp(Item::StoneFragment2, "img/vesk/items/item_stone2.png", 160, 160);
        });
        area(cloth).liveWhile(clothThere).onRelease([this] {
            pickUp(Item::Cloth, "img/vesk/items/item_nuno.png", 200, 200);
        });
        backArrow(wallScene);
    }

    bool open_ = false;
    bool left_ = false;
    bool right_ = false;
};

// Describes the close-up of the shelf's keyhole for KeyCloseUp. It holds pointers to members of s,
// so the sounds must outlive the returned value.
KeyHole shelfKeyHole(Sounds& s)
{
    return {
        .key = Item::ShelfKey,
        .flag = &Record::b_shelf_key,
        .parent = shelfScene,
        .background = "img/vesk/main_b_key.jpg",
        .keyhole = {255, 110, 120, 110},
        .turn = {255, 110, 120, 120},
        .inserted = {"img/vesk/item_shelf_key_gamen2.jpg", keyInHole},
        .turned = {"img/vesk/item_shelf_key_gamen3.jpg", keyInHole},
        .further = {{"img/vesk/item_shelf_key_gamen4.jpg", keyInHole},
                    // the doors let go: the whole view, since they move beyond the keyhole
                    {"img/vesk/item_shelf_key_gamen5.jpg", {0, 0, 480, 320}}},
        .fades = {{1, 0, 350, 350}, {2, 1, 350, 350}, {3, 1, 800, 150}},
        .insertSound = {&s.key_sasu_sound},
        .turnSound = {&s.key_toru_sound},
    };
}

// All of its behaviour comes from KeyCloseUp. The base class is constructed first, so the
// description is built from the context and can't draw on members of this class.
class MainBKey : public KeyCloseUp
{
  public:
    explicit MainBKey(Context& c) : KeyCloseUp(c, weather::house, shelfKeyHole(c.sounds)) {}
};

// The inside of the shelf, with the handle fitting until it is taken. Going back from here makes
// MainBShelf open its doors, since it compares previousScene() with this view's scene.
class MainBShelfStone : public View
{
  public:
    explicit MainBShelfStone(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        const auto there = [this] { return record().item_totte_kanagu == 0; };
        picture("img/vesk/main_b_shelf_stone.jpg");
        picture("img/vesk/item_totte_kanagu_gamen.jpg", handleFitting).showWhile(there);
        area(handleFitting).liveWhile(there).onRelease([this] {
            pickUp(Item::HandleFitting, "img/vesk/items/item_totte_kanagu.png", 200, 200);
        });
        backArrow(shelfScene);
    }
};

// The base's pictures.
constexpr engine::Rect baseKeyhole{215, 0, 50, 40};
constexpr engine::Rect lowerAjar{105, 115, 270, 80};
constexpr engine::Rect lowerOut{60, 115, 360, 205};
constexpr engine::Rect upperOut{40, 45, 400, 180};
// The union of the two rectangles above: x 40 to 440 and y 45 to 320. It has to change along with
// them.
constexpr engine::Rect bothOut{40, 45, 400, 275};
constexpr engine::Rect film{270, 160, 80, 60};
constexpr engine::Rect telescope{135, 135, 120, 80};
constexpr engine::Rect stone1{250, 75, 80, 80};

// The drawers' state sits in record fields, not in members. The lower drawer can be pulled only
// while the upper is in, but the upper can be pulled at any time, so both are out only when the
// lower came first. The lower drawer also needs both side screws out.
class MainBShelfSita : public View
{
  public:
    explicit MainBShelfSita(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Both drawers are in at the start of every visit.
        r.shelf_hikidasi_ue = 0;
        r.shelf_hikidasi_sita = 0;
        // Read by the back arrow of MainBShelfWaki, which leads here while this is 1 and to the
        // wall otherwise.
        r.main_b_shelf = 1;

        const auto upper = [&r] { return r.shelf_hikidasi_ue == 1; };
        const auto lower = [&r] { return r.shelf_hikidasi_sita == 1; };
        // The upper drawer out covers what lies in the lower one.
        const auto lowerShows = [&r] { return r.shelf_hikidasi_sita == 1 && r.shelf_hikidasi_ue != 1; };
        // Used for the picture and the touch area alike, so the film can't be taken through the
        // upper drawer while that covers it.
        const auto filmThere = [&r, lowerShows] { return lowerShows() && r.item_film == 0; };
        const auto telescopeThere = [&r, lowerShows] { return lowerShows() && r.item_bouenkyou == 0; };
        const auto stoneThere = [&r, upper] { return upper() && r.item_stone1 == 0; };

        picture("img/vesk/main_b_shelf_sita.jpg");
        picture("img/vesk/main_b_shelf_sita_key.jpg", baseKeyhole).showWhile([&r] {
            return r.b_shelf_key != 1;
        });
        const Picture ajar = picture("img/vesk/main_b_shelf_sita_tyotto.jpg", lowerAjar).alpha(0);
        picture("img/vesk/main_b_shelf_sita_open.jpg", lowerOut).showWhile(lower);
        picture("img/vesk/item_film_gamen.jpg", film).showWhile(filmThere);
        picture("img/vesk/item_bouenkyou_gamen.jpg", telescope).showWhile(telescopeThere);
        picture("img/vesk/main_b_shelf_ue_open.jpg", upperOut).showWhile(upper);
        picture("img/vesk/item_stone1_gamen.jpg", stone1).showWhile(stoneThere);
        // With both drawers out, the conditions of the single pictures hold as well; this one is
        // added after them and shows the pair together.
        picture("img/vesk/main_b_shelf_ue_sita_open.jpg", bothOut).showWhile([upper, lower] {
            return upper() && lower();
        });

        area({390, 0, 100, 200}).turned(17).onRelease([this] { go(sideScene); });
        // Skips the keyhole once it has been unlocked. Coming from here the shelf starts with its
        // doors shut, since the previous scene isn't the inside.
        area({70, 0, 350, 45}).onRelease([this, &r] { go(r.b_shelf_key == 1 ? shelfScene : keyholeScene); });
        area({95, 50, 290, 70}).liveWhile(std::not_fn(upper)).onRelease([this, &r] {
            play(sounds.hikidasi_open_sound);
            // The lower drawer's refusal is put up on touch-down and isn't taken down by its own
            // handler, so the upper drawer's handlers clear it.
            messageOut();
            r.shelf_hikidasi_ue = 1;
        });
        // Uses phases and not a plain release because a stuck drawer reacts to the press itself:
        // it shows ajar while held and falls back afterwards. The screws are tested on each event,
        // so removing the second one takes effect at the next touch.
        area({115, 121, 250, 65})
            .liveWhile([upper, lower] { return !upper() && !lower(); })
            .onPhase([this, &r, ajar](const engine::ButtonEvent& e) {
                if (r.shelf_neji_ue == 1 && r.shelf_neji_sita == 1) {
                    // Opens on lifting the finger only; a press that moves away or is cancelled
                    // leaves the drawer in.
                    if (e.phase == engine::Phase::Ended) {
                        play(sounds.hikidasi_open_sound);
                        r.shelf_hikidasi_sita = 1;
                    }
                    return;
                }
                // Still screwed shut from the side.
                switch (e.phase) {
                case engine::Phase::Began:
                    message("固定的紧紧的打不开・・・");
                    play(sounds.c_door_tyotto_sound);
                    ajar.alpha(1);
                    break;
                case engine::Phase::Ended:
                    play(sounds.driver_put_sound);
                    ajar.alpha(0);
                    break;
                // Without this branch, a press that never reaches Ended would leave the drawer
                // standing ajar.
                default: // moved away or cancelled
                    ajar.alpha(0);
                }
            });
        // Also live with both drawers out, when the upper can be pushed in to uncover what lies in
        // the lower one.
        area({55, 125, 365, 80}).liveWhile(upper).onRelease([this, &r] {
            play(sounds.hikidasi_close_sound);
            messageOut();
            r.shelf_hikidasi_ue = 0;
        });
        // Shares y 197 to 205 with the upper drawer's closing area when both are out. It also runs
        // under the lower edges of the film and the telescope, whose areas are registered after
        // it.
        area({95, 197, 290, 65}).liveWhile(lower).onRelease([this, &r] {
            play(sounds.hikidasi_close_sound);
            r.shelf_hikidasi_sita = 0;
        });
        // The upper part of the closing area above runs across the stone from y 125 to 155, so
        // this has to stay registered after it.
        area(stone1).liveWhile(stoneThere).onRelease([this] {
            messageOut();
            pickUp(Item::StoneFragment1, "img/vesk/items/item_stone1.png", 180, 180);
        });
        area(film).liveWhile(filmThere).onRelease(
            [this] { pickUp(Item::Film, "img/vesk/items/item_film.png", 200, 200); });
        area(telescope).liveWhile(telescopeThere).onRelease([this] {
            pickUp(Item::Telescope, "img/vesk/items/item_bouenkyou.png", 200, 200);
        });
        backArrow(wallScene);
    }
};

constexpr engine::Rect fallenKey{260, 80, 175, 90};
constexpr engine::Rect upperScrew{123, 21, 70, 70};
constexpr engine::Rect lowerScrew{140, 113, 70, 70};

// Both screws must come out here before the lower drawer in MainBShelfSita will open. They may be
// removed in either order, as each one's handler checks the other's flag.
class MainBShelfWaki : public View
{
  public:
    explicit MainBShelfWaki(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // The key lies here from the moment key_drop is nonzero until item_shelf_key becomes 1.
        const auto keyThere = [&r] { return r.key_drop != 0 && r.item_shelf_key != 1; };

        picture("img/vesk/main_b_shelf_waki.jpg");
        picture("img/vesk/item_shelf_key_gamen6.jpg", fallenKey).showWhile(keyThere);
        picture("img/vesk/main_b_shelf_waki_neji1.jpg", upperScrew).showWhile([&r] {
            return r.shelf_neji_ue != 1;
        });
        picture("img/vesk/main_b_shelf_waki_neji2.jpg", lowerScrew).showWhile([&r] {
            return r.shelf_neji_sita != 1;
        });

        // Reaches under both screws, the upper from x 123 and the lower from x 140, up to x 160.
        // The screws are therefore registered later; once a screw is out, its place leads to the
        // base again.
        area({0, 0, 160, 200}).onRelease([this] { go(baseScene); });
        // A screw still in takes the touch, also when it does nothing.
        struct Screw
        {
            engine::Rect rect;
            int* out;
            const int* other;
        };
        // Each Screw is copied into its lambdas, because the list lasts only as long as the loop.
        // The pointers inside lead to the record's fields, not to the list.
        for (const Screw s : {Screw{lowerScrew, &r.shelf_neji_sita, &r.shelf_neji_ue},
                              Screw{upperScrew, &r.shelf_neji_ue, &r.shelf_neji_sita}})
            area(s.rect).liveWhile([s] { return *s.out != 1; }).wants(Item::Screwdriver, [this, s] {
                play(sounds.neji_sound);
                *s.out = 1;
                // The screwdriver stays selected for the second screw.
                if (*s.other == 1) {
                    // Reached on the second screw only: the first finds the other's flag not yet 1
                    // and leaves the panel alone.
                    ctx.itemPanelHandler.hide();
                    ctx.viewGroup.hide();
                }
            });
        area(fallenKey).liveWhile(keyThere).onRelease(
            [this] { pickUp(Item::ShelfKey, "img/vesk/items/item_shelf_key.png", 200, 200); });
        // The target depends on the record: the base's build sets main_b_shelf to 1, so a player
        // who came through the base goes back to it.
        backArrow([&r] { return std::string(r.main_b_shelf == 1 ? baseScene : wallScene); });
    }
};

} // namespace

void addWallBShelf(Context& ctx)
{
    addView<MainBShelf>(ctx, shelfScene);
    addView<MainBKey>(ctx, keyholeScene);
    addView<MainBShelfStone>(ctx, insideScene);
    addView<MainBShelfSita>(ctx, baseScene);
    addView<MainBShelfWaki>(ctx, sideScene);
}

} // namespace vesk::game
