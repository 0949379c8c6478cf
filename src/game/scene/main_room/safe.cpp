// The wall B picture, held by two bolts, and the safe behind it with its chord lock. The safe
// holds the hammer.
#include "game/scene/main_room/wall_b_locks.hpp"
#include "game/scene/views.hpp"

#include <array>
#include <sstream>

namespace vesk::game {

namespace {

// Where the state pictures lie; each lies under the area that acts on it.
constexpr engine::Rect safeAjar{235, 65, 130, 150};
// The open safe covers the view from the top down to y 240.
constexpr engine::Rect openSafe{0, 0, 480, 240};
constexpr engine::Rect hammer{180, 130, 140, 70};
constexpr engine::Rect upperBoltHead{385, 95, 50, 45};
constexpr engine::Rect lowerBoltHead{385, 140, 50, 45};
constexpr engine::Rect upperBolt{210, 25, 80, 80};
constexpr engine::Rect lowerBolt{210, 135, 80, 80};

// Shared by the registration, the way in and the previousScene() test in MainBPicture::build,
// which must all agree on the name.
constexpr const char* chordLockScene = "scene.vesk.main_b_picture_key2";

// The view moves from bolted, to free, to swung open, to safe open. Bolts, lock and hammer are
// read from the record, while swung_ and safeOpen_ belong to the view. safeOpen_ is true only
// while swung_ is: the safe's door is live only with the picture swung, and closing the picture
// clears both.
class MainBPicture : public View
{
  public:
    explicit MainBPicture(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Back from the chord lock the picture stands swung open, the safe shut.
        swung_ = previousScene() == chordLockScene;
        // These conditions read the record and the flags each time they are called, so a handler
        // only has to change a value and needn't touch the pictures.
        const auto boltsOut = [&r] { return r.picture_bolt1 == 1 && r.picture_bolt2 == 1; };
        const auto swung = [this] { return swung_; };
        const auto safeShut = [this] { return swung_ && !safeOpen_; };
        const auto safeOpen = [this] { return safeOpen_; };
        const auto hammerThere = [this, &r] { return safeOpen_ && r.item_hammer == 0; };

        picture("img/vesk/main_b_picture.jpg");
        picture("img/vesk/main_b_picture_open.jpg").showWhile(swung);
        // Starts invisible and is handed to rattles below, which works with it while the safe is
        // locked.
        const Picture ajar = picture("img/vesk/main_b_picture_open_tyotto.jpg", safeAjar).alpha(0);
        picture("img/vesk/main_b_picture_open_open.jpg", openSafe).showWhile(safeOpen);
        picture("img/vesk/item_hammer_gamen.jpg", hammer).showWhile(hammerThere);
        picture("img/vesk/main_b_pictur_bolt1.jpg", upperBoltHead).showWhile([&r] {
            return r.picture_bolt1 != 1;
        });
        picture("img/vesk/main_b_pictur_bolt2.jpg", lowerBoltHead).showWhile([&r] {
            return r.picture_bolt2 != 1;
        });

        // Live until both bolts are out. The area for swinging the picture overlaps it from x 375
        // to 415 but needs both bolts out, so the two are never live together.
        area({375, 90, 70, 100}).liveWhile(std::not_fn(boltsOut)).onRelease([this] {
            go("scene.vesk.main_b_picture_bolt");
        });
        area({75, 25, 340, 210})
            .liveWhile([this, boltsOut] { return boltsOut() && !swung_; })
            .onRelease([this] {
                play(sounds.treasure_open_sound);
                swung_ = true;
            });
        area({0, 5, 120, 230}).liveWhile(swung).onRelease([this] {
            play(sounds.picture_close_sound);
            swung_ = false;
            // The open safe's picture depends on safeOpen_ alone, so without this it would stay up
            // over the closed picture.
            safeOpen_ = false;
        });
        // The release handler doesn't look at safety_key itself; the lock is consulted only in the
        // condition given to rattles, true until the chord lock has set the key to 1.
        area({245, 75, 110, 120})
            .liveWhile(safeShut)
            .rattles(ajar, {&sounds.bank_tyotto_sound, &sounds.locker_tyotto_sound},
                     [&r] { return r.safety_key != 1; })
            .onRelease([this] {
                play(sounds.bank_open_sound);
                safeOpen_ = true;
            });
        // Lies partly over the safe's door, sharing x 280 to 350 and y 150 to 195, and is
        // registered after it. Once safety_key is 1 this area goes dead and the whole door is left
        // for opening.
        area({280, 150, 70, 60})
            .liveWhile([&r, safeShut] { return safeShut() && r.safety_key == 0; })
            .onRelease([this] { go(chordLockScene); });
        // The picture's closing area stays live with the safe open and shares x 0 to 120 and y 25
        // to 235 with this one. This one is registered later; keep that order.
        area({0, 25, 170, 210}).liveWhile(safeOpen).onRelease([this] {
            play(sounds.bank_close_sound);
            safeOpen_ = false;
        });
        area(hammer).liveWhile(hammerThere).onRelease([this] {
            pickUp(Item::Hammer, "img/vesk/items/item_hammer.png", 180, 180);
        });
        backArrow("scene.vesk.main_b");
    }

    bool swung_ = false;
    bool safeOpen_ = false;
};

// The two bolts, taken out with the wrench; it stays selected for the second one.
class MainBPictureBolt : public View
{
  public:
    explicit MainBPictureBolt(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/main_b_picture_bolt.jpg");
        struct Bolt
        {
            const char* path;
            engine::Rect rect;
            int* out;
        };
        // Points straight at the record's fields, so one loop serves both bolts and a removed bolt
        // shows as gone in MainBPicture too.
        const Bolt bolts[] = {{"img/vesk/main_b_picture_bolt1.jpg", upperBolt, &r.picture_bolt1},
                              {"img/vesk/main_b_picture_bolt2.jpg", lowerBolt, &r.picture_bolt2}};
        // The lambdas copy the out pointer, not a reference to b, because the bolts array is gone
        // once build returns while the conditions are still being called.
        for (const Bolt& b : bolts)
            picture(b.path, b.rect).showWhile([out = b.out] { return *out != 1; });
        for (const Bolt& b : bolts)
            area(b.rect)
                .liveWhile([out = b.out] { return *out != 1; })
                .wants(Item::Wrench, [this, out = b.out] {
                    play(sounds.bolt_sound);
                    *out = 1;
                });
        backArrow("scene.vesk.main_b_picture");
    }
};

// The chord lock: touch-downs that follow each other within 100 ms make one chord.
class MainBPictureKey2 : public View
{
  public:
    explicit MainBPictureKey2(Context& c) : View(c, weather::house) {}

  private:
    static constexpr double chordGapMs = 100;
    static constexpr double side = 83;

    void build() override
    {
        picture("img/vesk/main_b_picture_key.jpg");
        std::array<engine::Rect, ChordLock::switches> rects{};
        // Two rows of three: switch 5 has i = 4, so its left is 115 + 83 * 1 = 198 and its top is
        // 153.
        for (std::size_t i = 0; i < rects.size(); ++i)
            rects[i] = {115 + side * static_cast<double>(i % 3), i < 3 ? 69.0 : 153.0, side, side};
        for (std::size_t i = 0; i < rects.size(); ++i)
            picture("img/vesk/main_b_picture_switch" + std::to_string(i + 1) + ".jpg", rects[i])
                .showWhile([this, i] { return !shownDown_[i]; });
        // Each target acts on its own finger's touch-down alone, so fingers never mix.
        for (std::size_t i = 0; i < rects.size(); ++i)
            area(rects[i]).onPhase([this, i](const engine::ButtonEvent& e) {
                if (e.phase == engine::Phase::Began)
                    touchDown(static_cast<int>(i) + 1, e);
            });
        backArrow("scene.vesk.main_b_picture");
    }

    void leave() override
    {
        if (closing_)
            cancel(closing_); // a chord still gathering is dropped
        // Zero means no chord is gathering, so a later touch-down won't cancel a timer that has
        // already been dropped.
        closing_ = 0;
    }

    void touchDown(int n, const engine::ButtonEvent& e)
    {
        auto& console = ctx.engine.console();
        console.line("btnNum " + std::to_string(n));
        console.line("time " + std::to_string(ctx.engine.now()));
        console.line("Phase: began");
        std::ostringstream at;
        at << "Location: " << e.pos.x << "," << e.pos.y;
        console.line(at.str());
        console.line("----------");

        // The wait runs from the latest touch, not the first: touches at 0, 80 and 150 ms form one
        // chord that closes at 250 ms, while a gap of 120 ms makes two chords.
        if (closing_)
            cancel(closing_);
        if (lock_.touchDown(n))
            play(sounds.bank_switch_sound);
        closing_ = after(chordGapMs, [this] { closeChord(); });
    }

    void closeChord()
    {
        // The timer has fired, so its id is spent; the next touch-down must start a new chord and
        // not cancel this one.
        closing_ = 0;
        // Read before closeChord() ends the chord, so that the log below shows the switches just
        // gathered.
        const std::string chord = chordText(lock_.chord());
        const auto outcome = lock_.closeChord();
        for (int n = 1; n <= ChordLock::switches; ++n)
            shownDown_[static_cast<std::size_t>(n - 1)] = lock_.down(n);
        ctx.engine.console().line("_f " + chord);
        ctx.engine.console().line("put_history_str " + lock_.history());
        if (outcome == ChordLock::Outcome::Opened)
            open();
        else if (outcome == ChordLock::Outcome::Failed)
            fail();
    }

    // All six stay shown pressed until the view is left.
    void open()
    {
        // Only the lock is reset. shownDown_ keeps its copy, which is what leaves the switches
        // looking pressed.
        lock_.reset();
        play(sounds.key_open_sound);
        // This and the next line must stay above lock(), or the write it causes would miss them.
        // MainBPicture then comes up swung open with the safe shut, and its door no longer
        // rattles.
        record().safety_key = 1;
        record().state(Item::WoodenBox) = 0;
        lock(); // its panel close writes both
        after(700, [this] {
            unlock();
            go("scene.vesk.main_b_picture");
        });
    }

    // The wrong switches stay visibly down for 300 ms under the short lock, then the lock and the
    // shown state are cleared together so that they agree again.
    void fail()
    {
        shortLock();
        after(300, [this] {
            lock_.reset();
            shownDown_ = {};
            play(sounds.bank_switch_sound);
            play(sounds.bank_switch_sound);
            shortUnlock();
        });
    }

    ChordLock lock_;
    // What the pictures show, which lags behind lock_ while a chord gathers and outlives its reset
    // in open().
    std::array<bool, ChordLock::switches> shownDown_{};
    engine::Timers::Id closing_ = 0;
};

} // namespace

void addWallBSafe(Context& ctx)
{
    addView<MainBPicture>(ctx, "scene.vesk.main_b_picture");
    addView<MainBPictureBolt>(ctx, "scene.vesk.main_b_picture_bolt");
    addView<MainBPictureKey2>(ctx, chordLockScene);
}

} // namespace vesk::game
