// The lantern takes the lit candle and becomes the lit lantern, which opens over its flame.
#include "item_views.hpp"

namespace vesk::game::item_views {

namespace {

constexpr double cx = 240, cy = 110, size = 200;

// Whether it is open is kept in the view alone, so each new view of the unlit lantern starts
// closed.
class Lantern : public ItemView
{
    using ItemView::ItemView;

    void build() override
    {
        // The pictures and the areas share this test, so a tap only has to change open_.
        const auto open = [this] { return open_; };
        itemPicture()->setPosition(cx, cy);
        showWhile(itemPicture(), std::not_fn(open));
        showWhile(picture("img/vesk/items/item_kantera_open.png", cx, cy, size, size), open);

        area({260, 80, 80, 130}).liveWhile(open).onTap(Tap::Ends, [this] {
            play(sounds.kantera_close_sound, 2);
            open_ = false;
        });
        // Meets the closing area at x 260 without overlapping it: a tap at x 250 tries the candle,
        // one at x 270 closes the lantern. With another item selected nothing is combined.
        area({190, 90, 70, 90}).liveWhile(open).onTap(Tap::Ends, [this] {
            if (selected() == number(Item::LitCandle))
                combine(sounds.totte_drop_sound, 5, {Item::Lantern, Item::LitCandle}, Item::LitLantern, 1);
        });
        area({180, 70, 120, 120}).liveWhile(std::not_fn(open)).onTap(Tap::Ends, [this] {
            play(sounds.kantera_open_sound, 1);
            open_ = true;
        });
        nameLine()->toFront();
    }

    bool open_ = false;
};

// Shown open with its flame until the player first opens or closes it, closed ever after.
class LitLantern : public ItemView
{
    using ItemView::ItemView;

    void build() override
    {
        // The field is 0 until a tap here writes 1. Both taps write it, so closing and opening
        // again also counts as touched.
        open_ = record().item_kantera_open_close == 0;
        const auto open = [this] { return open_; };
        itemPicture()->setPosition(cx, cy);
        showWhile(itemPicture(), std::not_fn(open));
        showWhile(picture("img/vesk/items/item_kantera_fire_open.png", cx, cy, size, size), open);
        // The emitter may be null; the view then works without a flame.
        if (auto flame = makeEmitter(ctx, "particle/cabdle2.json", "particle/candle2.png", false)) {
            flame->setPosition(239.5, 112);
            insert(flame);
            showWhile(flame, open, 0.8, 0);
        }
        // Made after the flame so that it is drawn over it.
        showWhile(picture("img/vesk/items/item_kantera_fire_open2.png", {221.5, 74.5, 36, 40}), open);

        area({250, 80, 100, 130}).liveWhile(open).onTap(Tap::Ends, [this] {
            play(sounds.kantera_close_sound, 2);
            open_ = false;
            record().item_kantera_open_close = 1;
        });
        // Shares the strip from x 250 to 280 with the closing area, but the two are never live
        // together.
        area({180, 70, 100, 120}).liveWhile(std::not_fn(open)).onTap(Tap::Ends, [this] {
            play(sounds.kantera_open_sound, 1);
            open_ = true;
            record().item_kantera_open_close = 1;
        });
        // The pictures made above would otherwise cover the name.
        nameLine()->toFront();
    }

    bool open_ = true;
};

} // namespace

std::unique_ptr<ItemView> lantern(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<Lantern>(v, info);
}
std::unique_ptr<ItemView> litLantern(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<LitLantern>(v, info);
}

} // namespace vesk::game::item_views
