// The hemp sack: found torn, sewn shut with the needle and rope.
#include "item_views.hpp"

#include <array>

namespace vesk::game::item_views {

namespace {

// The stitches along the tear, left to right, as the pictures are baked.
constexpr std::array<engine::Point, 8> stitchCentres{{
    {184.75, 131.5},
    {206.75, 126.786},
    {228.75, 122.071},
    {250.75, 117.357},
    {272.75, 112.643},
    {294.75, 107.929},
    {316.75, 103.214},
    {338.75, 98.5},
}};
constexpr double stitchMs = 200;
constexpr double firstStitchMs = 300;
constexpr double stitchPitchMs = 350; // each begins 150 ms after the one before has finished

// Taps lead from Torn to CloseUp and back, and with the right item selected on through Sewing to
// Sewn. None of the areas made here is live in the last two displays, so the repair runs once and
// cannot be left halfway.
class HempSack : public ItemView
{
    using ItemView::ItemView;

    enum class Display
    {
        Torn,
        CloseUp,
        Sewing,
        Sewn
    };

    bool closeOnTop() const override { return true; }

    void build() override
    {
        constexpr double cx = 240, cy = 120, w = 300, h = 200;
        const auto layer = [&](const char* name) {
            auto image = picture(std::string("img/vesk/items/") + name, cx, cy, w, h);
            image->setAlpha(0);
            return image;
        };
        // sew() writes state 2, so a sack repaired earlier opens as Sewn and never passes through
        // Torn.
        if (record().state(Item::HempSack) == 2)
            display_ = Display::Sewn;
        const auto is = [this](Display d) { return [this, d] { return display_ == d; }; };

        showWhile(itemPicture(), is(Display::Torn));
        // These layers are driven by alpha and not by showWhile, because sew() blends them into
        // one another over time.
        sewn_ = layer("item_sand_bag2.png");
        sewn_->setAlpha(display_ == Display::Sewn ? 1 : 0);
        sewing_ = layer("item_sand_bag_up3.png");
        closeUp_ = layer("item_sand_bag_up.png");
        for (std::size_t k = 0; k < stitches_.size(); ++k) {
            const std::string name = "img/vesk/items/item_sand_bag_up_nuu" + std::to_string(k + 1) + ".png";
            stitches_[k] = picture(name, stitchCentres[k].x, stitchCentres[k].y, 40, 40);
            stitches_[k]->setAlpha(0);
        }

        area({120, 110, 110, 90}).liveWhile(is(Display::Torn)).onTap(Tap::Ends, [this] {
            display_ = Display::CloseUp;
            closeUp_->setAlpha(1);
            message("坏掉了・・・");
        });
        area({100, 80, 280, 100}).liveWhile(is(Display::CloseUp)).onTap(Tap::Ends, [this] { sew(); });
        area({100, 145, 60, 45}, "img/arrow_002.png")
            .liveWhile(is(Display::CloseUp))
            .onTap(Tap::Ends, [this] {
                display_ = Display::Torn;
                closeUp_->setAlpha(0);
                hideMessage();
            });
    }

    void sew()
    {
        // With anything else selected the tap does nothing and the close-up stays.
        if (selected() != number(Item::NeedleAndRope))
            return;
        play(sounds.asabukuro_nuu2_sound, 2);
        lockInput();
        display_ = Display::Sewing;
        hideMessage();
        // The record changes before the animation starts, so a view built from now on already
        // finds the sack sewn. The panel is redrawn after both states are written.
        state(Item::HempSack) = 2;
        state(Item::NeedleAndRope) = 0;
        redrawPanel();

        fade(sewing_, 1, 100);
        fade(closeUp_, 0, 100, 100);
        if (ctx.isSE)
            after(600, [this] { play(sounds.asabukuro_nuu_sound, 3); });
        // Stitch k starts at 300 + 350 * k ms: the first at 300, the eighth at 2750.
        for (std::size_t k = 0; k < stitches_.size(); ++k)
            fade(stitches_[k], 1, stitchMs, firstStitchMs + stitchPitchMs * static_cast<double>(k));
        // The 7 is the index of the last stitch and must follow the size of the array. 300 + 2450
        // + 200 + 500 gives 3450 ms, half a second after the eighth stitch is complete.
        const double last = firstStitchMs + stitchPitchMs * 7 + stitchMs + 500;
        fade(sewing_, 0, 200, last);
        for (const auto& s : stitches_)
            fade(s, 0, 200, last);
        // The last fade carries the closing steps, so input stays locked until the sewn picture
        // stands alone.
        fade(sewn_, 1, 200, last, [this] {
            unlockInput();
            display_ = Display::Sewn;
            message("修理");
        });
    }

    Display display_ = Display::Torn;
    std::shared_ptr<engine::Image> sewn_, sewing_, closeUp_;
    std::array<std::shared_ptr<engine::Image>, 8> stitches_;
};

} // namespace

std::unique_ptr<ItemView> hempSack(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<HempSack>(v, info);
}

} // namespace vesk::game::item_views
