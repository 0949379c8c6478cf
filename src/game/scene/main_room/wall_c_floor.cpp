// The close-ups low on wall C of the main room: the carpet and its loose board, the picture with
// a loose corner, and the sandbox.
#include "game/inventory/popup.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Three close-up views, each wiring its pictures and click areas to small predicates, so that one
// change of state switches what is seen and what can be clicked together. What must last, such as
// taken items, the dug sand and the filled sack, is kept in the shared record; how far the carpet
// or the picture's corner is turned is just a field of the view. The sandbox differs in setting
// its alphas by hand, because its pictures fade in one after another while input is locked. The
// three views lead back to the same wall.
constexpr Weather here = weather::house;
constexpr const char* wallC = "scene.vesk.main_c";

class MainCFloor : public View
{
  public:
    explicit MainCFloor(Context& c) : View(c, here) {}

  private:
    // The order is Flat, Turned, BoardLifted, and the board can be lifted only from Turned.
    // Lowering the board goes back one step, but turning the carpet down goes straight to Flat
    // from either of the other two.
    enum class Carpet
    {
        Flat,
        Turned,
        BoardLifted
    };

    void build() override
    {
        const auto& r = record();
        // Returns a predicate, not a bool. The state is captured by value because the parameter is
        // gone by the time the predicate is called.
        const auto is = [this](Carpet s) { return [this, s] { return carpet_ == s; }; };
        // Also true for BoardLifted, so the turned carpet stays in the picture under the lifted
        // board.
        const auto turned = [this] { return carpet_ != Carpet::Flat; };
        const auto lifted = is(Carpet::BoardLifted);
        // The predicates refer to the record itself, so they read its current value at each call,
        // and the record has to outlive the view.
        const auto needle = [&r, lifted] { return lifted() && r.item_hari == 0; };
        const auto stone = [&r, lifted] { return lifted() && r.item_stone3 == 0; };

        picture("img/vesk/main_c_floor.jpg");
        picture("img/vesk/main_c_floor_mekuru.jpg", {0, 62, 480, 198}).showWhile(turned);
        picture("img/vesk/main_c_floor_ita_move.jpg", {194, 0, 259.5, 172}).showWhile(lifted);
        picture("img/vesk/item_hari_gamen.jpg", {301, 86, 32, 60.5}).showWhile(needle);
        picture("img/vesk/item_stone3_gamen.jpg", {213, 77.5, 88.5, 75}).showWhile(stone);

        // This area and the next cover partly the same floor, but their states exclude each other.
        // A click at (250, 100) turns the carpet when it is Flat and lifts the board when it is
        // Turned.
        area({0, 50, 480, 110}).liveWhile(is(Carpet::Flat)).onRelease([this] {
            play(sounds.carpet_sound);
            carpet_ = Carpet::Turned;
        });
        area({190, 50, 180, 110}).liveWhile(is(Carpet::Turned)).onRelease([this] {
            play(sounds.floor_sound);
            carpet_ = Carpet::BoardLifted;
        });
        area({240, -10, 200, 80}).turned(29).liveWhile(lifted).onRelease([this] {
            play(sounds.floor2_sound);
            carpet_ = Carpet::Turned;
        });
        // Live with the board up as well: one click then takes the carpet from BoardLifted to
        // Flat, and two clicks are needed to see the hiding place again.
        area({0, 200, 480, 80}).liveWhile(turned).onRelease([this] {
            play(sounds.carpet_sound);
            carpet_ = Carpet::Flat;
        });
        area({295, 80, 40, 70}).liveWhile(needle).onRelease([this] {
            pickUp(Item::Needle, "img/vesk/items/item_hari.png", 180, 180);
        });
        area({215, 70, 88, 80}).liveWhile(stone).onRelease([this] {
            pickUp(Item::StoneFragment3, "img/vesk/items/item_stone3.png", 180, 180);
        });
        backArrow(wallC);
    }

    Carpet carpet_ = Carpet::Flat;
};

class MainCPicture : public View
{
  public:
    explicit MainCPicture(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        const auto& r = record();
        const auto lifted = [this] { return lifted_; };
        // The note needs both the lifted corner and an item_memo1 of 0, so letting the corner down
        // hides it again without losing it.
        const auto note = [this, &r] { return lifted_ && r.item_memo1 == 0; };

        picture("img/vesk/main_c_picture.jpg");
        picture("img/vesk/main_c_picture_mekuru.jpg", {130, 14.5, 121, 135}).showWhile(lifted);
        picture("img/vesk/item_memo1_gamen.jpg", {142, 61, 57, 57.5}).showWhile(note);

        // Live exactly when the next area is not, so a release on either flips lifted_ one way and
        // never both.
        area({125, 5, 80, 80}).liveWhile(std::not_fn(lifted)).onRelease([this] {
            play(sounds.book_page_sound);
            lifted_ = true;
        });
        area({160, 65, 110, 80}).turned(-50).liveWhile(lifted).onRelease([this] {
            play(sounds.picture2_sound);
            lifted_ = false;
        });
        area({125, 50, 70, 70}).liveWhile(note).onRelease([this] {
            pickUp(Item::NoteFragment1, "img/vesk/items/item_memo1.png", 240, 240);
        });
        backArrow(wallC);
    }

    bool lifted_ = false;
};

// The sandbox: dug with the shovel to find the handle part; the heap then fills the sewn sack.
class MainCSand : public View
{
  public:
    explicit MainCSand(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        auto& r = record();
        // A snapshot for the starting alphas alone. The areas below ask the record again, since
        // digging changes it while the view is up.
        const bool dug = r.main_c_sand == 1;

        picture("img/vesk/main_c_sand.jpg");
        const Picture dig1 = picture("img/vesk/main_c_sand_horu.jpg", {90.5, 51, 325, 173});
        const Picture dig2 = picture("img/vesk/main_c_sand_horu1.jpg", {88.5, 42, 327.5, 183.5});
        const Picture pit = picture("img/vesk/main_c_sand_horu2.jpg", {90.5, 49, 325, 171});
        const Picture heap = picture("img/vesk/main_c_sand_horu3.jpg", {87.5, 26.5, 186.5, 184.5});
        const Picture part = picture("img/vesk/item_totte_gamen.jpg", {274, 130, 47.5, 54.5});
        // The pictures fade in as the sand is dug, so they are set here and moved by hand.
        dig1.alpha(0);
        dig2.alpha(0);
        // With the sand dug, the sack filled and the handle part still there, pit is 1, heap 0 and
        // part 1. The two dig pictures stay at 0, as they belong to the animation.
        pit.alpha(dug ? 1 : 0);
        heap.alpha(dug && r.main_c_sand_bag == 0 ? 1 : 0);
        part.alpha(dug && r.item_totte == 0 ? 1 : 0);

        area({95, 60, 320, 150})
            .turned(7)
            .liveWhile([&r] { return r.main_c_sand == 0; })
            .wants(Item::Shovel, [=, this, &r] {
                // Held until the last fade unlocks. The record changes at once, so the areas of
                // the heap and the part already meet their conditions while their pictures are
                // still invisible.
                lock();
                play(sounds.horu_sound);
                r.main_c_sand = 1;
                r.state(Item::Shovel) = 0;
                // The fades are staggered: dig1 runs from 0 to 450 ms, dig2 from 650 to 1100, and
                // the part, pit and heap together from 1300 to 1750, when the heap's callback
                // unlocks.
                fade(dig1.ptr(), 1, 450);
                fade(dig2.ptr(), 1, 450, 650);
                fade(part.ptr(), 1, 450, 1300);
                fade(pit.ptr(), 1, 450, 1300);
                fade(heap.ptr(), 1, 450, 1300, engine::Easing::Linear, [this] { unlock(200); });
            });
        area({85, 30, 160, 165})
            .liveWhile([&r] { return r.main_c_sand == 1 && r.main_c_sand_bag == 0; })
            .onRelease([this, heap] { fillSack(heap); });
        area({258, 118, 80, 80})
            .liveWhile([&r] { return r.main_c_sand == 1 && r.item_totte == 0; })
            .onRelease([this, part] {
                // The part's alpha is set by hand and no showWhile ties it to the record, so its
                // picture is handed along with the pickup.
                pickUp(Item::HandlePart, "img/vesk/items/item_totte1.png", 200, 200, {part});
            });
        backArrow(wallC);
    }

    // A click on the heap with anything else selected is ignored without a message. A sack in any
    // state but 2 gives the message and changes nothing, so the player can come back with it
    // mended.
    void fillSack(const Picture& heap)
    {
        if (selected() != number(Item::HempSack))
            return;
        auto& r = record();
        if (r.state(Item::HempSack) != 2) {
            message("麻袋破了里面的沙子都洒出来了・・・");
            return;
        }
        // The panel writes first: the filled sack reaches the file at its next write.
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
        heap.alpha(0);
        // The sack is exchanged for the sack of sand, and main_c_sand_bag ends the heap's area and
        // keeps the heap hidden when the view is built again.
        r.state(Item::HempSack) = 0;
        r.state(Item::SackOfSand) = 1;
        r.main_c_sand_bag = 1;
        play(sounds.suna_ireru_sound);
        standAloneItem(ctx, "img/vesk/items/item_sand_bag3.png", 270, 180, number(Item::SackOfSand));
    }
};

} // namespace

void addMainRoomWallCFloor(Context& ctx)
{
    // These names are the targets that go() uses: the faucet view, for one, leads to
    // scene.vesk.main_c_picture by its literal string, so a rename has to be made in both places.
    addView<MainCFloor>(ctx, "scene.vesk.main_c_floor");
    addView<MainCPicture>(ctx, "scene.vesk.main_c_picture");
    addView<MainCSand>(ctx, "scene.vesk.main_c_sand");
}

} // namespace vesk::game
