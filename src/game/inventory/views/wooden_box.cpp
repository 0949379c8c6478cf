// The wooden box: its lid, the four stone fragments in its floor, and the hole through which
// the needle loosens the board inside the lid.
#include "item_views.hpp"

#include <array>

namespace vesk::game::item_views {

namespace {

using engine::Rect;

constexpr const char* dir = "img/vesk/items/";
std::string path(const char* name)
{
    return std::string(dir) + name;
}

// Where each fragment lies in the floor, as the pictures are baked.
struct Stone
{
    Item item;
    // Names the field of the record for this stone: 0 while it is missing, 1 once it lies in the
    // box.
    int Record::*placed;
    double x, y;
    // Each stone has a channel of its own, so setting one does not take the channel of another.
    int channel;
};
// The order matters: build() makes the picture's file name from the index plus one.
constexpr std::array<Stone, 4> stones{{
    {Item::StoneFragment1, &Record::item_box_stone1, 196.8, 140.5, 12},
    {Item::StoneFragment2, &Record::item_box_stone2, 210, 107.5, 13},
    {Item::StoneFragment3, &Record::item_box_stone3, 275.5, 106, 14},
    {Item::StoneFragment4, &Record::item_box_stone4, 270, 140, 15},
}};

// Closed leads to Open, and Open to BoardRaised and back. Hole is reached only from Closed and
// only until the board is loosened; it returns to Closed. The display belongs to the view, while
// the loosened board and the placed stones live in the record and outlast it.
class WoodenBox : public ItemView
{
    using ItemView::ItemView;

    enum class Display
    {
        Closed,
        Open,
        BoardRaised,
        Hole
    };

    bool closeOnTop() const override { return true; }
    // State 2 is written by pushNeedle().
    bool loosened() const { return record().state(Item::WoodenBox) == 2; }
    bool is(Display d) const { return display_ == d; }
    bool opened() const { return is(Display::Open) || is(Display::BoardRaised); }
    bool empty() const
    {
        for (const Stone& s : stones)
            if (record().*s.placed != 0)
                return false;
        return true;
    }

    void build() override
    {
        constexpr double cx = 240, cy = 90, w = 270, h = 180;
        const auto frame = [&](const char* name) { return picture(path(name), cx, cy, w, h); };
        const auto closed = [this] { return is(Display::Closed); };
        const auto open = [this] { return opened(); };
        const auto hole = [this] { return is(Display::Hole); };

        itemPicture()->setPosition(cx, cy);
        showWhile(itemPicture(), closed);
        showWhile(frame("item_box_open.png"), open);
        for (const int k : {2, 1, 3, 0}) { // stacked 3, 2, 4, 1
            const Stone& s = stones[static_cast<std::size_t>(k)];
            const std::string name = "item_box_stone" + std::to_string(k + 1) + ".png";
            // Capturing s by reference is sound because it refers to the constant array and not to
            // a loop copy.
            showWhile(picture(path(name.c_str()), s.x, s.y, 64, 32),
                      [this, &s] { return opened() && record().*s.placed == 1; });
        }
        showWhile(frame("item_box_hole.png"), hole);
        // Made between the two hole pictures, so that the second covers part of the needle and it
        // seems to go in. Its alpha is left to pushNeedle().
        needle_ = picture(path("item_box_hari.png"), 240, -10, 20, 150);
        needle_->setAlpha(0);
        showWhile(frame("item_box_hole2.png"), hole);
        // BoardRaised can be entered only when the board is loosened, so the open box shows
        // exactly one of the three board pictures in either display.
        showWhile(frame("item_box_ita_tyotto.png"), [this] { return is(Display::Open) && loosened(); });
        showWhile(frame("item_box_ita.png"), [this] { return opened() && !loosened(); });
        showWhile(picture(path("item_box_huti.jpg"), Rect{145, 151, 196, 12}), open);
        showWhile(frame("item_box_ita2.png"), [this] { return is(Display::BoardRaised); });

        // Also live with the board raised. Closing forgets that, and the next opening starts with
        // the board down.
        area({120, 5, 240, 70}).liveWhile(open).onTap(Tap::Ends, [this] {
            play(sounds.woodbox_close_sound, 11);
            hideMessage();
            display_ = Display::Closed;
        });
        // Lies wholly inside the closing area made before it, so the order in which the two are
        // made matters.
        area({130, 15, 140, 60})
            .liveWhile([this] { return is(Display::Open) && loosened(); })
            .onTap(Tap::Ends, [this] {
                play(sounds.ita_sound, 8);
                display_ = Display::BoardRaised;
            });
        // Stones can be set only while the board is down.
        area({135, 78, 210, 90}).liveWhile([this] { return is(Display::Open); }).onTap(Tap::Ends, [this] {
            setStone();
        });
        area({120, 50, 240, 130}).liveWhile(closed).onTap(Tap::Ends, [this] {
            play(sounds.wood_tyotto_sound, 10);
            display_ = Display::Open;
        });
        // Overlaps the opening area from y 50 to 105, so here too the order counts. Once the board
        // is loosened, the whole front just opens the box.
        area({140, 35, 70, 70})
            .liveWhile([this] { return is(Display::Closed) && !loosened(); })
            .onTap(Tap::Ends, [this] { display_ = Display::Hole; });
        area({140, 75, 200, 100})
            .liveWhile([this] { return is(Display::BoardRaised); })
            .onTap(Tap::Ends, [this] {
                play(sounds.ita2_sound, 7);
                display_ = Display::Open;
            });
        // The needle goes in once; afterwards the hole stays on view until the arrow is tapped.
        area({200, 70, 80, 80})
            .liveWhile([this] { return is(Display::Hole) && !needleUsed_; })
            .onTap(Tap::Ends, [this] { pushNeedle(); });
        area({100, 135, 60, 45}, "img/arrow_002.png")
            .liveWhile([this] { return is(Display::Hole) && !needleMoving_; })
            .onTap(Tap::Ends, [this] { display_ = Display::Closed; });

        nameLine()->toFront();
    }

    void setStone()
    {
        const int sel = selected();
        // The selected fragment leaves the inventory with state 0 and appears in the floor with
        // its field at 1. The panel is redrawn after both.
        for (const Stone& s : stones)
            if (sel == number(s.item)) {
                hideMessage();
                play(sounds.stone_put_sound, s.channel);
                state(s.item) = 0;
                record().*s.placed = 1;
                redrawPanel();
                return;
            }
        // Reached only when no fragment is selected. A box that holds even one stone gives no
        // message.
        if (empty())
            message("空空如也");
    }

    // The needle or the needle and rope, which both stay held and selected.
    void pushNeedle()
    {
        const int sel = selected();
        if (sel != number(Item::Needle) && sel != number(Item::NeedleAndRope))
            return;
        lockInput();
        // needleUsed_ stays set, while needleMoving_ is cleared at the end and keeps the arrow
        // dead until then.
        needleUsed_ = needleMoving_ = true;
        needle_->setPosition(240, -10);
        needle_->setAlpha(1);
        // Written before the motion starts; nothing changes on screen yet, since the board
        // pictures need an opened box.
        state(Item::WoodenBox) = 2;
        using engine::Property;
        // The needle drops from -10 to 60 between 460 and 660 ms, rises to 35 between 1040 and
        // 1440, and fades from 1550 to 2000, when input returns.
        tween(needle_, {{{Property::Y, 60}}, 200, 460, engine::Easing::InSine});
        if (ctx.isSE)
            after(755, [this] { play(sounds.hari_sound, 9); });
        tween(needle_, {{{Property::Y, 35}}, 400, 1040});
        fade(needle_, 0, 450, 1550, [this] {
            unlockInput();
            needleMoving_ = false;
        });
    }

    Display display_ = Display::Closed;
    std::shared_ptr<engine::Image> needle_;
    bool needleUsed_ = false;
    bool needleMoving_ = false;
};

} // namespace

std::unique_ptr<ItemView> woodenBox(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<WoodenBox>(v, info);
}

} // namespace vesk::game::item_views
