// The box on wall A under a nailed board; the hammer pulls the nails.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Where the pictures without a given place lie; they are baked to these rectangles.
constexpr engine::Rect bookInBox{130, 50, 270, 120};
constexpr engine::Rect board{90, 20, 310, 180};

class BoardBox : public View
{
  public:
    explicit BoardBox(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        const bool boardOn = r.item_ita_kugi == 0;
        picture("img/vesk/main_a_ita_box.jpg");
        Picture book = picture("img/vesk/item_book_gamen.jpg", bookInBox);
        book.showWhile([&r] { return r.item_book == 0; });
        // Set once: the board and the nails fade out on their own timeline.
        const Picture boardPicture = picture("img/vesk/main_a_ita_box_ita.jpg", board);
        const Picture nails = picture("img/vesk/main_a_ita_box_ita_kugi.jpg", board);
        boardPicture.alpha(boardOn ? 1 : 0);
        nails.alpha(boardOn ? 1 : 0);

        area({200, 100, 140, 100})
            .liveWhile([this, &r] { return (r.item_ita_kugi == 1 || pulled_) && r.item_book == 0; })
            .onRelease(
                [this, book] { pickUp(Item::Book, "img/vesk/items/item_book.png", 270, 180, {book}); });
        area({100, 10, 300, 190})
            .turned(9)
            .liveWhile([this, &r] { return r.item_ita_kugi == 0 && !pulled_; })
            .onRelease([this, boardPicture, nails] {
                if (selected() == number(Item::Hammer))
                    pullNails(boardPicture, nails);
                else
                    message("被钉的死死的");
            });
        backArrow("scene.vesk.main_a");
    }

    void pullNails(const Picture& boardPicture, const Picture& nails)
    {
        messageOut();
        play(sounds.kugi_nuku_sound);
        lock();
        pulled_ = true;
        after(1700, [this] { play(sounds.wood2_sound); });
        fade(nails.ptr(), 0, 300, 800);
        fade(boardPicture.ptr(), 0, 200, 1600, engine::Easing::Linear, [this] {
            after(400, [this] {
                unlock();
                pickUp(Item::BoardAndNails, "img/vesk/items/item_ita_kugi.png", 180, 180);
            });
        });
    }

    bool pulled_ = false;
};

} // namespace

void addBoardBox(Context& ctx)
{
    addView<BoardBox>(ctx, "scene.vesk.main_a_ita_box");
}

} // namespace vesk::game
