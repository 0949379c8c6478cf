// The small views of the viewer: two-item combinations, flips and the candle's flame.
#include "item_views.hpp"

namespace vesk::game::item_views {

namespace {

using engine::Rect;

constexpr double middle = 240;

// Two items that become a third when one is viewed and the other is selected.
class Pair : public ItemView
{
  public:
    struct Rule
    {
        // The item that has to be selected while this one is being viewed.
        Item other;
        Rect area;
        Item result;
        // A pointer to member, so that a factory can name the sound without having a Sounds
        // object. It is resolved only when the tap succeeds.
        const engine::Sound Sounds::*sound;
    };
    Pair(ItemViewer& v, const ItemInfo& info, Rule rule) : ItemView(v, info), rule_(rule) {}

  private:
    void build() override
    {
        // The viewed item and the selected one are both handed to combine(), so the result is the
        // same whichever of the two is on view.
        area(rule_.area).onTap(Tap::PassesOn, [this] {
            if (selected() == number(rule_.other))
                combine(sounds.*rule_.sound, 2, {item(), rule_.other}, rule_.result, 1);
        });
    }
    Rule rule_;
};

// Expects item to be a or b, since anything other than a yields a. For the pair HempRope and
// Needle, viewing Needle gives HempRope.
Item otherOf(Item item, Item a, Item b)
{
    return item == a ? b : a;
}

// The handle part shows its back, where the fitting goes in while it is in state 1.
class HandlePart : public ItemView
{
    using ItemView::ItemView;

    // The name depends on the record, so it has to be asked for again once the fitting is in.
    std::string name() const override { return fitted() ? "把手" : ItemView::name(); }
    bool fitted() const { return record().state(Item::HandlePart) == 2; }

    void build() override
    {
        // For every mix of turned_ and fitted() exactly one of these three tests is true, so one
        // picture shows at a time. The front looks the same with or without the fitting.
        const auto front = [this] { return !turned_; };
        const auto back = [this] { return turned_ && !fitted(); };
        const auto fittedBack = [this] { return turned_ && fitted(); };
        showWhile(itemPicture(), front);
        showWhile(picture("img/vesk/items/item_totte2.png", middle, 100, 200, 200), back);
        showWhile(picture("img/vesk/items/item_totte3.png", middle, 100, 200, 200), fittedBack);

        area({160, 25, 160, 160}).liveWhile([this] { return turned_; }).onTap(Tap::PassesOn, [this] {
            turned_ = false;
        });
        // Lies inside the larger turning area and is live only on a back that still lacks its
        // fitting.
        area({220, 90, 80, 80}).liveWhile(back).onTap(Tap::Ends, [this] {
            // A wrong selection, or none, turns the part back to its front, as a tap around this
            // spot does.
            if (selected() != number(Item::HandleFitting)) {
                turned_ = false;
                return;
            }
            // Only the fitting is listed as used. The handle part is its own result and moves to
            // state 2, the value that fitted() tests.
            combine(sounds.driver2_sound, 1, {Item::HandleFitting}, Item::HandlePart, 2);
            // Must follow combine(), because name() reads the new state through fitted().
            nameLine()->setText(name());
        });
        area({160, 25, 160, 160}).liveWhile(front).onTap(Tap::PassesOn, [this] { turned_ = true; });
    }

    bool turned_ = false;
};

// The screwdriver comes apart and goes together; apart, it takes the flat bit.
class Screwdriver : public ItemView
{
    using ItemView::ItemView;

    void build() override
    {
        const auto apart = [this] { return apart_; };
        showWhile(itemPicture(), std::not_fn(apart));
        showWhile(picture("img/vesk/items/item_driver_hanare.png", middle, 100, 200, 200), apart);

        const Rect whole{140, 0, 200, 200};
        // Covers the same rectangle as the area below, and both pass the tap on, so trying the bit
        // does not shut out the toggle.
        area(whole).liveWhile(apart).onTap(Tap::PassesOn, [this] {
            if (selected() == number(Item::FlatBit))
                combine(sounds.driver_sound, 2, {Item::FlatBit, Item::Screwdriver}, Item::FlatScrewdriver, 1);
        });
        area(whole).onTap(Tap::PassesOn, [this] {
            // The sound is chosen before the flag flips, so apart_ still tells the old position:
            // true here means that the parts are going together.
            if (apart_)
                play(sounds.driver_sound, 2);
            else
                play(sounds.driver2_sound, 3);
            apart_ = !apart_;
        });
    }

    bool apart_ = false;
};

// Adds a hint and a flame to the ordinary picture; it has no areas and keeps no state.
class LitCandle : public ItemView
{
    using ItemView::ItemView;

    void build() override
    {
        auto hint = std::make_shared<engine::Text>(
            "＊使用蜡烛\n    可以照亮黑暗的场所",
            engine::TextStyle{15, {1, 1, 1, 1}, engine::TextAlign::Left, ctx.W});
        // With the anchor at 0, 0 the position is the corner of the text block and not its centre.
        hint->setAnchor(0, 0);
        hint->setPosition(148, 17);
        hint->setAlpha(0.9);
        insert(hint);
        // Without an emitter the picture and the hint still stand.
        if (auto flame = makeEmitter(ctx, "particle/cabdle2.json", "particle/candle2.png", false)) {
            flame->setPosition(262, 95);
            flame->setAlpha(0.75);
            insert(flame);
        }
    }
};

// A picture with a back side, turned over by a tap.
class Flip : public ItemView
{
  public:
    // backY is the centre height of the back picture, given separately because it differs between
    // items: 100 for the photo, 95 for the paper scrap.
    Flip(ItemViewer& v, const ItemInfo& info, std::string back, double backY)
        : ItemView(v, info), back_(std::move(back)), backY_(backY)
    {}

  protected:
    void build() override
    {
        const auto turned = [this] { return turned_; };
        showWhile(itemPicture(), std::not_fn(turned));
        // The back takes its size from the front, so the two sides match.
        showWhile(picture(back_, middle, backY_, itemPicture()->width(), itemPicture()->height()), turned);
        area({120, 10, 230, 180}).onTap(Tap::Ends, [this] {
            // turn() runs before the flag flips. An override therefore sees the side being left,
            // and swapping these two lines would reverse what it does.
            turn();
            turned_ = !turned_;
        });
    }
    // Going from front to back uses channel 10, and coming back uses 11.
    virtual void turn() { play(sounds.book_page_sound, turned_ ? 11 : 10); }
    bool turned_ = false;

  private:
    std::string back_;
    double backY_;
};

// Keeps the flipping of its base and replaces only what accompanies a turn.
class PaperScrap : public Flip
{
  public:
    PaperScrap(ItemViewer& v, const ItemInfo& info) : Flip(v, info, "img/vesk/items/item_kamikire2.png", 95)
    {}

  private:
    void turn() override
    {
        play(sounds.book_page_sound, pages_);
        // turned_ is still false when the front is being left, so the message comes on reaching
        // the back and not on returning.
        if (!turned_)
            message("损坏了・・・");
    }
    // A member, so that the cycle carries on from one turn to the next.
    ChannelCycle pages_{3, 6};
};

} // namespace

// Serves both halves of the pair: info.item tells which one is on view, and the other becomes the
// one to select.
std::unique_ptr<ItemView> ropeAndNeedle(ItemViewer& v, const ItemInfo& info)
{
    const Item other = otherOf(info.item, Item::HempRope, Item::Needle);
    return std::make_unique<Pair>(
        v, info, Pair::Rule{other, {140, 40, 200, 160}, Item::NeedleAndRope, &Sounds::hari_ito_sound});
}

std::unique_ptr<ItemView> notes(ItemViewer& v, const ItemInfo& info)
{
    const Item other = otherOf(info.item, Item::NoteFragment1, Item::NoteFragment2);
    return std::make_unique<Pair>(
        v, info, Pair::Rule{other, {160, 45, 160, 160}, Item::JoinedNotes, &Sounds::memo2_sound});
}

std::unique_ptr<ItemView> bitAndGrip(ItemViewer& v, const ItemInfo& info)
{
    const Item other = otherOf(info.item, Item::CrossBit, Item::ScrewdriverGrip);
    return std::make_unique<Pair>(
        v, info, Pair::Rule{other, {140, 20, 200, 200}, Item::Screwdriver, &Sounds::driver_sound});
}

std::unique_ptr<ItemView> handlePart(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<HandlePart>(v, info);
}

std::unique_ptr<ItemView> screwdriver(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<Screwdriver>(v, info);
}

std::unique_ptr<ItemView> litCandle(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<LitCandle>(v, info);
}

std::unique_ptr<ItemView> photo(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<Flip>(v, info, "img/vesk/items/item_picture2.png", 100);
}

std::unique_ptr<ItemView> paperScrap(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<PaperScrap>(v, info);
}

} // namespace vesk::game::item_views

namespace vesk::game {

// The choice goes by info.view and not by the item, so several items can share a kind, as the two
// note fragments share one factory.
std::unique_ptr<ItemView> makeItemView(ItemViewer& viewer, const ItemInfo& info)
{
    using K = ItemViewKind;
    namespace v = item_views;
    switch (info.view) {
    case K::None:
        return std::make_unique<ItemView>(viewer, info);
    case K::RopeAndNeedle:
        return v::ropeAndNeedle(viewer, info);
    case K::HandlePart:
        return v::handlePart(viewer, info);
    case K::Screwdriver:
        return v::screwdriver(viewer, info);
    case K::Notes:
        return v::notes(viewer, info);
    case K::BitAndGrip:
        return v::bitAndGrip(viewer, info);
    case K::LitCandle:
        return v::litCandle(viewer, info);
    case K::Photo:
        return v::photo(viewer, info);
    case K::PaperScrap:
        return v::paperScrap(viewer, info);
    case K::WoodenBox:
        return v::woodenBox(viewer, info);
    case K::HempSack:
        return v::hempSack(viewer, info);
    case K::Book:
        return v::book(viewer, info);
    case K::CipherDisk:
        return v::cipherDisk(viewer, info);
    case K::Lantern:
        return v::lantern(viewer, info);
    case K::LitLantern:
        return v::litLantern(viewer, info);
    }
    // Reached by a value that matches no case. The switch has no default, which lets a compiler
    // warn when a new kind is left out.
    return std::make_unique<ItemView>(viewer, info);
}

} // namespace vesk::game
