// The book: pages turned back and forth; the paper scrap goes back in on the fifth.
#include "item_views.hpp"

namespace vesk::game::item_views {

namespace {

// page_ is the whole reading state: 0 is the closed cover, 1 to 5 are open pages, and 6 can be
// reached only once the book's state is 2. Handlers just change page_ or the record; the refresh
// after each tap swaps the pictures.
class Book : public ItemView
{
    using ItemView::ItemView;

    // The spreads cover x 105 to 375 and y 10 to 190, which overlaps the close button's corner at
    // (340, 0).
    bool closeOnTop() const override { return true; }
    bool restored() const { return record().state(Item::Book) == 2; }
    auto onPage(std::initializer_list<int> pages)
    {
        // Copied into a vector because the array behind an initializer_list does not outlive the
        // call, while the condition is evaluated on later refreshes.
        std::vector<int> list(pages);
        return [this, list] { return std::find(list.begin(), list.end(), page_) != list.end(); };
    }

    void build() override
    {
        constexpr double cx = 240, cy = 100, w = 270, h = 180;
        const auto spread = [&](const char* name) {
            return picture(std::string("img/vesk/items/") + name, cx, cy, w, h);
        };
        const auto sign = [&](const char* name, engine::Rect r) {
            return picture(std::string("img/vesk/items/") + name, r);
        };

        itemPicture()->setPosition(cx, cy);
        showWhile(itemPicture(), onPage({0}));
        // Pages 5 and 6 use this spread as a base with further pictures added after it. A restored
        // page 5 shows item_book2, item_book4 and item_book5 together.
        showWhile(spread("item_book2.png"), onPage({1, 3, 5, 6}));
        showWhile(spread("item_book3.png"), onPage({2, 4}));
        showWhile(spread("item_book4.png"), onPage({5}));
        showWhile(spread("item_book5.png"), [this] { return page_ == 5 && restored(); });
        showWhile(spread("item_book6.png"), onPage({6}));
        showWhile(sign("item_book_kigou1.jpg", {251, 26, 104, 118}), onPage({1}));
        showWhile(sign("item_book_kigou2.jpg", {251, 26, 104, 118}), onPage({2}));
        showWhile(sign("item_book_kigou3.jpg", {129, 34, 102, 112}), onPage({3}));
        showWhile(sign("item_book_kigou4.jpg", {129, 34, 102, 112}), onPage({4}));

        const auto open = [this] { return page_ > 0; };
        area({110, 20, 130, 160}).liveWhile(open).onTap(Tap::Ends, [this] { back(); });
        area({240, 20, 130, 160}).liveWhile(open).onTap(Tap::Ends, [this] { forward(); });
        area({140, 0, 200, 200}).liveWhile(onPage({0})).onTap(Tap::Ends, [this] {
            play(sounds.book_open_close_sound, 1);
            page_ = 1;
        });
    }

    void forward()
    {
        // On page 5 with state 2 this goes to 6. Otherwise a tap with the scrap selected restores
        // the book and stays on 5, so the next tap turns the page. On page 6 neither branch
        // applies.
        if (page_ < 5 || (page_ == 5 && restored())) {
            play(sounds.book_page_sound, pages_);
            ++page_;
        } else if (page_ == 5 && selected() == number(Item::PaperScrap)) {
            play(sounds.memo2_sound, 7);
            state(Item::PaperScrap) = 0;
            state(Item::Book) = 2;
            redrawPanel();
        }
    }

    void back()
    {
        if (page_ == 1) {
            play(sounds.book_open_close_sound, 2);
        } else {
            play(sounds.book_page_sound, pages_);
        }
        // Cannot fall below 0, since the area that calls this is live only while page_ is above 0.
        --page_;
    }

    int page_ = 0;
    ChannelCycle pages_{3, 6};
};

} // namespace

std::unique_ptr<ItemView> book(ItemViewer& v, const ItemInfo& info)
{
    return std::make_unique<Book>(v, info);
}

} // namespace vesk::game::item_views
