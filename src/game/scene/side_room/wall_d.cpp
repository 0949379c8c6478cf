// Wall D of the side room: the cabinet tied shut with a hemp rope, and the wood pile on which the
// ladder is built.
#include "game/inventory/popup.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// The wall view shows what the two close-ups have done: SubDShelf burns the rope, and SubDWood
// moves sub_d_hasigo from 0 through 1 to 2. It writes nothing itself and only leads on to them.
class SubD : public View
{
  public:
    explicit SubD(Context& c) : View(c, weather::house) { ctx.engine.console().line("sub_d create"); }

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/sub_d.jpg");
        // 0 is the untouched pile and 1 the pile with the board laid. At 2 neither picture shows,
        // because the wood went into the ladder.
        picture("img/vesk/sub_d_wood_sita.jpg", {28, 214.5, 357.5, 82}).showWhile([&r] {
            return r.sub_d_hasigo == 0;
        });
        picture("img/vesk/sub_d_wood_sita_totyuu.jpg", {0, 219, 386, 101}).showWhile([&r] {
            return r.sub_d_hasigo == 1;
        });
        // Follows the flag that wall A sets when the ladder is put up there, not the building of
        // it.
        picture("img/vesk/sub_d_hasigo.jpg", {362, 0, 118, 320}).showWhile([&r] {
            return r.sub_a_hasigo != 0;
        });
        picture("img/vesk/sub_d_himo.jpg", {220, 94, 46.5, 33}).showWhile([&r] {
            return r.sub_d_shelf_himo != 1;
        });

        area({165, 45, 150, 130}).onRelease([this] { go("scene.vesk.sub_d_shelf"); });
        // Closed at 2 along with the wood, so the used-up pile can't be entered from here.
        area({40, 210, 340, 60}).liveWhile([&r] { return r.sub_d_hasigo != 2; }).onRelease([this] {
            go("scene.vesk.sub_d_wood");
        });
        wallArrows("scene.vesk.sub_c", "scene.vesk.sub_a");
    }
};

// The cabinet, tied with a rope that only the lit candle gets through.
class SubDShelf : public View
{
  public:
    explicit SubDShelf(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // The doors are open only for this visit; the rope and the grip are what the record
        // remembers.
        const auto open = [this] { return open_; };
        const auto gripThere = [this, &r] { return open_ && r.item_driver_e == 0; };

        picture("img/vesk/sub_d_shelf.jpg");
        picture("img/vesk/sub_d_shelf_open.jpg").showWhile(open);
        picture("img/vesk/item_driver_e_gamen.jpg", {251.5, 181.5, 86, 48.5}).showWhile(gripThere);
        // The burn fades these three itself, after the record already says the rope is gone.
        rope_ = picture("img/vesk/sub_d_shelf_himo.jpg", {201, 119, 77.5, 55})
                    .alpha(r.sub_d_shelf_himo == 1 ? 0 : 1);
        candle_ = picture("img/vesk/sub_d_shelf_rousoku.jpg", {98, 30.5, 297, 231.5}).alpha(0);
        // The emitter may be missing, so every use of flame_ is guarded and the burn must work
        // without it.
        flame_ = emitter("particle/fireplace2.json", "particle/fireplace2.png", false);
        if (flame_) {
            flame_->setPosition(237, 165);
            flame_->setAlpha(0);
        }
        // Shown by tiedPhase() while a finger tugs at the tied doors.
        ajar_ = picture("img/vesk/sub_d_shelf_tyotto.jpg", {115, 46.5, 253.5, 191}).alpha(0);

        // This area and the next divide the shut cabinet by the rope's flag: tied, the touch goes
        // to tiedPhase(); untied, it opens the doors.
        area({190, 105, 100, 80})
            .liveWhile([&r] { return r.sub_d_shelf_himo == 0; })
            .onPhase([this](const auto& e) { tiedPhase(e); });
        area({180, 95, 120, 100})
            .liveWhile([this, &r] { return r.sub_d_shelf_himo == 1 && !open_; })
            .onRelease([this] {
                play(sounds.c_door_open_sound);
                open_ = true;
            });
        area({220, 170, 100, 70}).liveWhile(gripThere).onRelease([this] {
            pickUp(Item::ScrewdriverGrip, "img/vesk/items/item_driver_e.png", 200, 200);
        });
        // The open doors on either side shut the cabinet again. The gap between them, x 150 to
        // 330, leaves room for the grip's area at 220 to 320.
        for (const engine::Rect side : {engine::Rect{50, 20, 100, 280}, engine::Rect{330, 20, 130, 280}})
            area(side).liveWhile(open).onRelease([this] {
                play(sounds.shelf_close_sound);
                open_ = false;
            });

        // Three views lead here. The walls A and C are returned to by name, and any other origin
        // ends at wall D.
        backArrow([this] {
            const std::string& from = previousScene();
            return from == "scene.vesk.sub_a" || from == "scene.vesk.sub_c" ? from
                                                                            : std::string("scene.vesk.sub_d");
        });
    }

    void leave() override { messageOut(500); }

    // With the lit candle the rope burns when the finger lifts; with anything else the doors rattle.
    void tiedPhase(const engine::ButtonEvent& e)
    {
        // Returning on every phase keeps the doors from rattling under the candle; a cancelled
        // touch burns nothing.
        if (selected() == number(Item::LitCandle)) {
            if (e.phase == engine::Phase::Ended)
                burn();
            return;
        }
        if (e.phase == engine::Phase::Began) {
            message("被麻绳紧紧的捆着・・・");
            play(sounds.shelf_close_sound);
            ajar_.alpha(1);
        } else {
            // Any phase after Began shuts the doors again, so even a small drag ends the rattle.
            ajar_.alpha(0);
        }
    }

    // Burns the rope behind a locked input. Candle and flame fade in from 100 to 400 ms; from 2000
    // to 2300 ms they fade out together with the rope, and then the input returns.
    void burn()
    {
        lock();
        play(sounds.asahimo_yaku_sound);
        messageOut(500);
        // Setting this already makes the area that opens the doors live while the rope is still
        // seen burning; the lock keeps it from being tapped.
        record().sub_d_shelf_himo = 1; // the candle stays held
        fade(candle_.ptr(), 1, 300, 100);
        if (flame_) {
            fade(flame_, 0.8, 300, 100);
            fade(flame_, 0, 300, 2000);
        }
        fade(rope_.ptr(), 0, 300, 2000);
        // The unlock hangs on the candle and not on the flame, which may not exist; tied to the
        // flame, the input could stay locked.
        fade(candle_.ptr(), 0, 300, 2000, engine::Easing::Linear, [this] { unlock(); });
    }

    Picture rope_, candle_, ajar_;
    std::shared_ptr<engine::Emitter> flame_;
    bool open_ = false;
};

// The wood pile. Pushed aside it uncovers the hemp rope; the board and nails laid on it and the
// hammer make the ladder.
class SubDWood : public View
{
  public:
    explicit SubDWood(Context& c) : View(c, weather::house) {}

  private:
    // A tap moves the pile between AsFound and PushedAside; from PushedAside the board leads to
    // BoardLaid, the hammer to Building, and the taken ladder to Gone. The first two can alternate
    // freely, the rest only go forward.
    enum class Pile
    {
        AsFound,
        PushedAside,
        BoardLaid,
        // The time of the fades: no area that works the wood is live, while the board stays in
        // sight.
        Building,
        Gone
    };

    void build() override
    {
        auto& r = record();
        // The record knows only the board and the ladder. A pile left pushed aside is therefore
        // found back in place, and the rope covered again if it wasn't taken.
        pile_ = r.sub_d_hasigo == 1 ? Pile::BoardLaid : r.sub_d_hasigo == 2 ? Pile::Gone : Pile::AsFound;
        // Makes a condition for one stage. The stage is copied into the inner lambda, but pile_ is
        // read at each call, so pictures and areas follow the pile as it changes.
        const auto is = [this](Pile p) { return [this, p] { return pile_ == p; }; };
        const auto ropeUncovered = [this, &r] { return pile_ == Pile::PushedAside && r.item_himo == 0; };
        const auto board = [this] { return pile_ == Pile::BoardLaid || pile_ == Pile::Building; };

        picture("img/vesk/sub_d_wood.jpg");
        picture("img/vesk/sub_d_wood1.jpg", {0, 0, 480, 186}).showWhile(is(Pile::AsFound));
        // Laying the board leaves the pushed wood in sight beneath it until the ladder is taken.
        picture("img/vesk/sub_d_wood_move.jpg", {0, 25, 480, 211}).showWhile([this] {
            return pushedThisVisit_ && pile_ != Pile::Gone;
        });
        picture("img/vesk/item_himo_gamen.jpg", {228.5, 86.5, 132, 50.5}).showWhile([this, &r] {
            return pile_ == Pile::AsFound && r.item_himo == 0;
        });
        picture("img/vesk/item_himo_gamen2.jpg", {216.5, 71, 223, 77}).showWhile(ropeUncovered);
        picture("img/vesk/sub_d_wood_oku.jpg", {0, 15, 480, 204}).showWhile(board);
        // These two are driven by the fades in buildLadder() and not by pile_, so ladderTaken()
        // must hide them itself.
        halfBuilt_ = picture("img/vesk/sub_d_wood_hasigo_totyuu.jpg", {0, 20.5, 480, 206.5}).alpha(0);
        ladder_ = picture("img/vesk/sub_d_wood_hasigo.jpg", {0, 21.5, 480, 208}).alpha(0);

        area({10, 30, 500, 110}).turned(11).liveWhile(is(Pile::AsFound)).onRelease([this] {
            play(sounds.wood2_sound);
            pile_ = Pile::PushedAside;
            pushedThisVisit_ = true;
        });
        // Takes over as soon as the pile is pushed; what a tap does here depends on the stage and
        // the selected item.
        area({10, 25, 480, 200})
            .turned(6)
            .liveWhile([this] { return pile_ == Pile::PushedAside || pile_ == Pile::BoardLaid; })
            .onRelease([this] { work(); });
        // Lies within the working area, and goes off once the rope is taken, so later taps there
        // reach work().
        area({230, 75, 200, 70}).turned(6).liveWhile(ropeUncovered).onRelease([this] {
            pickUp(Item::HempRope, "img/vesk/items/item_himo.png", 280, 280);
        });

        backArrow([this] {
            return previousScene() == "scene.vesk.sub_c" ? "scene.vesk.sub_c" : "scene.vesk.sub_d";
        });
    }

    // Decides by the stage first and the item second. On the pushed pile the board is laid, and
    // any other selection, or none, pushes the wood back.
    void work()
    {
        auto& r = record();
        const int item = selected();
        // Tested first, so once the board lies on it the pile can't be pushed back: without the
        // hammer a tap does nothing.
        if (pile_ == Pile::BoardLaid) {
            if (item == number(Item::Hammer))
                buildLadder();
            return;
        }
        if (item == number(Item::BoardAndNails)) {
            // The board would bury the rope for good, and the rope is needed: it must be taken first.
            if (r.item_himo == 0)
                return;
            play(sounds.wood_sound);
            pile_ = Pile::BoardLaid;
            // From here on a new visit starts at BoardLaid, and the walls A, C and D switch to
            // their half-way pictures.
            r.sub_d_hasigo = 1;
            r.state(Item::BoardAndNails) = 0;
            // Redrawn without the board, with nothing selected, so that the hammer can follow.
            ctx.itemPanelHandler.view(r.item);
            return;
        }
        play(sounds.wood_sound);
        pile_ = Pile::AsFound;
        // Hides the moved wood again, which would otherwise stay drawn with the pile back in
        // place.
        pushedThisVisit_ = false;
    }

    // Uses up the hammer and shows the work in two steps: the half-built ladder fades in from 500
    // to 1000 ms, the finished one from 1500 to 2000 ms. After 1050 ms more, at about 3050 ms,
    // ladderTaken() hands it over.
    void buildLadder()
    {
        play(sounds.hammer_sound);
        lock();
        // Takes the working area out of play, so the hammer can't start a second build.
        pile_ = Pile::Building;
        record().sub_d_hasigo = 2;
        record().state(Item::Hammer) = 0;
        fade(halfBuilt_.ptr(), 1, 500, 500);
        fade(ladder_.ptr(), 1, 500, 1500, engine::Easing::Linear,
             [this] { after(1050, [this] { ladderTaken(); }); });
    }

    // The ladder's own pick-up: the lock is lifted first and the menu is left as it is.
    void ladderTaken()
    {
        auto& r = record();
        shortUnlock();
        // Removes the board and the moved wood through their conditions; the two faded pictures
        // need the lines below.
        pile_ = Pile::Gone;
        halfBuilt_.alpha(0);
        ladder_.alpha(0);
        play(sounds.item_get_sound, 30);
        standAloneItem(ctx, "img/vesk/items/item_hasigo.png", 300, 200, number(Item::Ladder));
        // The state says that the ladder is held now and goes back to 0 when wall A puts it up;
        // item_hasigo isn't reset there.
        r.state(Item::Ladder) = 1;
        r.item_hasigo = 1;
        ctx.itemPanelHandler.hide();
        unlock();
    }

    Pile pile_ = Pile::AsFound;
    // Kept apart from pile_ because BoardLaid can also come from the record: then the wood wasn't
    // pushed in this visit, and its moved picture stays hidden.
    bool pushedThisVisit_ = false;
    Picture halfBuilt_, ladder_;
};

} // namespace

// The cabinet and the pile are also opened by name from other walls, so these strings must match
// the calls there.
void addSideRoomWallD(Context& ctx)
{
    addView<SubD>(ctx, "scene.vesk.sub_d");
    addView<SubDShelf>(ctx, "scene.vesk.sub_d_shelf");
    addView<SubDWood>(ctx, "scene.vesk.sub_d_wood");
}

} // namespace vesk::game
