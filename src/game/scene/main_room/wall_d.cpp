// Wall D of the main room, the desk with its two drawers, and the right drawer's handle socket.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// A wall view, a close-up of its desk and a close-up of the right drawer's socket, all driven by
// flags in the shared record. The wall pushes both drawers in when it is built, and the desk then
// opens and closes them through the same two flags. A right drawer without its handle sends the
// player on to the socket, where fitting the assembled handle sets the flag that lets the drawer
// open back at the desk.
constexpr Weather here = weather::house;
constexpr const char* desk = "scene.vesk.main_d_desk";
// Both the place where the handle is drawn and the one it is put back to after a fall, so the two
// cannot drift apart.
constexpr engine::Rect socketHandle{192, 123, 40.5, 40.5};

class MainD : public View
{
  public:
    explicit MainD(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        // Going between the desk and the socket does not pass through this view, so a left drawer
        // that is out stays out on that way, and the socket view draws it.
        auto& r = record();
        // Both drawers are back in whenever the wall is seen.
        r.main_d_desk_r = 0;
        r.main_d_desk_l = 0;

        // The two backgrounds test for 1 and for anything but 1, so exactly one of them shows
        // whatever the flag holds.
        picture("img/vesk/main_d_open.jpg").showWhile([&r] { return r.main_c_door == 1; });
        picture("img/vesk/main_d.jpg").showWhile([&r] { return r.main_c_door != 1; });
        picture("img/vesk/main_d_dirty.jpg", {460, 0, 20, 145})
            .showWhile([&r] { return r.picture_clean != 1; }, 1, 0.2);
        picture("img/vesk/main_d_hikakibou.jpg", {248.5, 140.5, 51.5, 112.5}).showWhile([&r] {
            return r.item_hikakibou == 0;
        });
        picture("img/vesk/main_d_ita.jpg", {391.5, 211.5, 88.5, 71.5}).showWhile([&r] {
            return r.item_ita_kugi == 0;
        });
        picture("img/vesk/main_d_totte.jpg", {182.5, 165.5, 27, 24}).showWhile([&r] {
            return r.main_d_desk_totte == 1;
        });
        picture("img/vesk/main_d_scoop.jpg", {334.5, 205.5, 42, 60}).showWhile([&r] {
            return r.item_scoop == 0;
        });

        area({89, 105, 160, 175}).onRelease([this] { go(desk); });
        area({255, 90, 120, 180}).onRelease([this] { go("scene.vesk.main_d_stove"); });
        wallArrows("scene.vesk.main_c", "scene.vesk.main_a");
    }
};

class MainDDesk : public View
{
  public:
    explicit MainDDesk(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto rightOut = [&r] { return r.main_d_desk_r == 1; };
        const auto leftOut = [&r] { return r.main_d_desk_l == 1; };
        // The drawer's flag is part of the condition, so pushing the drawer in hides the box and
        // turns off its area at the same moment. The note in the right drawer follows the same
        // rule.
        const auto boxThere = [&r] { return r.main_d_desk_l == 1 && r.item_box == 0; };
        const auto noteThere = [&r] { return r.main_d_desk_r == 1 && r.item_memo2 == 0; };

        picture("img/vesk/main_d_desk.jpg");
        picture("img/vesk/main_d_desk_open.jpg", {0, 158, 17.5, 79.5}).showWhile([&r] {
            return r.main_c_door == 1;
        });
        // Belongs to the closed drawer only, and gives way to the open drawer's picture as soon as
        // main_d_desk_r becomes 1.
        picture("img/vesk/item_totte_gamen2.jpg", {272.5, 177.5, 53, 43.5}).showWhile([&r] {
            return r.main_d_desk_totte == 1 && r.main_d_desk_r == 0;
        });
        picture("img/vesk/main_d_desk_r_open.jpg", {194, 164.5, 182, 155.5}).showWhile(rightOut);
        picture("img/vesk/main_d_desk_l_open.jpg", {53, 133, 183.5, 138.5}).showWhile(leftOut);
        // The open drawers' pictures overlap from x 194 to 236.5. This strip, from 189.5 to 244.5,
        // covers that seam when both are out, and so is made after them.
        picture("img/vesk/main_d_desk_lr_open.jpg", {189.5, 162.5, 55, 115.5}).showWhile([&r] {
            return r.main_d_desk_r == 1 && r.main_d_desk_l == 1;
        });
        picture("img/vesk/item_hikakibou_gamen.jpg", {437, 189.5, 43, 130.5}).showWhile([&r] {
            return r.item_hikakibou == 0;
        });
        picture("img/vesk/item_box_gamen.jpg", {101.5, 141.5, 110, 91.5}).showWhile(boxThere);
        picture("img/vesk/item_memo2_gamen.jpg", {272.5, 214, 56.5, 47.5}).showWhile(noteThere);

        area({160, 0, 110, 130}).onRelease([this] { go("scene.vesk.main_d_desk_radio"); });
        area({237, 165, 130, 60}).turned(13).liveWhile(std::not_fn(rightOut)).onRelease([this, &r] {
            // Without its handle the drawer leads to the socket, keeping the selection for it.
            if (r.main_d_desk_totte == 0)
                return goKeepingPanel("scene.vesk.main_d_desk_totte");
            // Reached only with the handle fitted. Setting the flag is enough: the pictures
            // change, this area goes dead and the closing one comes alive.
            play(sounds.hikidasi_open_sound);
            r.main_d_desk_r = 1;
        });
        // The left drawer needs no handle, so it opens at the first click.
        area({110, 135, 128, 60}).turned(12).liveWhile(std::not_fn(leftOut)).onRelease([this, &r] {
            play(sounds.hikidasi_open_sound);
            r.main_d_desk_l = 1;
        });
        area({50, 205, 150, 60}).turned(15).liveWhile(leftOut).onRelease([this, &r] {
            play(sounds.hikidasi_close_sound);
            r.main_d_desk_l = 0;
        });
        area({190, 245, 160, 60}).turned(15).liveWhile(rightOut).onRelease([this, &r] {
            play(sounds.hikidasi_close_sound);
            r.main_d_desk_r = 0;
        });
        area({98, 143, 110, 80}).turned(29).liveWhile(boxThere).onRelease([this] {
            pickUp(Item::WoodenBox, "img/vesk/items/item_box_get.png", 300, 200);
        });
        area({262, 199, 70, 70}).liveWhile(noteThere).onRelease([this] {
            pickUp(Item::NoteFragment2, "img/vesk/items/item_memo2.png", 240, 240);
        });
        backArrow("scene.vesk.main_d");
    }
};

// The socket of the right drawer: the assembled handle fits; the loose part falls out again.
class MainDDeskTotte : public View
{
  public:
    explicit MainDDeskTotte(Context& c) : View(c, here) {}

  private:
    void build() override
    {
        auto& r = record();
        picture("img/vesk/main_d_desk_totte.jpg");
        picture("img/vesk/main_d_desk_totte_open.jpg", {0, 0, 166.5, 320}).showWhile([&r] {
            return r.main_d_desk_l == 1;
        });
        // Made whether or not the handle is fitted, since fit() also needs the picture for the
        // fall. Its alpha is therefore set by hand here and in fit().
        handle_ = picture("img/vesk/item_totte_gamen.png", socketHandle);
        handle_.alpha(r.main_d_desk_totte == 1 ? 1 : 0);

        // Takes clicks only while the socket is empty and no handle is falling. Once the handle is
        // fitted, the larger area below takes over and leads back to the desk.
        area({170, 80, 100, 100})
            .liveWhile([this, &r] { return r.main_d_desk_totte == 0 && !falling_; })
            .onRelease([this] { fit(); });
        area({75, 70, 357, 140}).liveWhile([&r] { return r.main_d_desk_totte == 1; }).onRelease([this] {
            go(desk);
        });
        backArrow(desk);
    }

    // Three outcomes: with another selection any message is put away and nothing else happens, a
    // HandlePart in state 2 is fitted for good, and one in another state falls out and stays with
    // the player.
    void fit()
    {
        auto& r = record();
        if (selected() != number(Item::HandlePart)) {
            messageOut(300);
            return;
        }
        if (r.state(Item::HandlePart) == 2) {
            messageOut(300);
            play(sounds.totte_drop_sound);
            play(sounds.driver2_sound);
            // The item leaves the inventory as the socket's flag is set. That flag ends this area,
            // opens the way back to the desk and lets the right drawer slide out there.
            r.state(Item::HandlePart) = 0;
            r.main_d_desk_totte = 1;
            handle_.alpha(1);
            // The handle is used up: the panel closes so that it is not left selected.
            ctx.itemPanelHandler.hide();
            return;
        }
        // Brought to the front to hold off clicks during the fall; the tween's callback releases
        // them with shortUnlock().
        ctx.no_click->toFront();
        play(sounds.totte_drop_sound);
        message("不好办啊・・・・");
        ctx.itemPanelHandler.hide();
        ctx.viewGroup.hide();
        // Stays set for the 20 ms delay, the 450 ms fall and 600 ms more, about 1070 ms in all, so
        // a new try cannot start a second tween on the same picture.
        falling_ = true;
        handle_.alpha(1);
        // The view is 320 high, so a Y of 600 carries the handle well out of sight at the bottom.
        tween(handle_.ptr(), {{{engine::Property::X, 196}, {engine::Property::Y, 600}},
                              450,
                              20,
                              engine::Easing::InSine,
                              [this] {
                                  // Hidden before it is moved back, so the handle is not seen
                                  // jumping up to the socket, and the next try starts from the
                                  // same place.
                                  handle_.alpha(0);
                                  handle_->setPosition(socketHandle.x, socketHandle.y);
                                  shortUnlock();
                                  after(600, [this] { falling_ = false; });
                              }});
    }

    Picture handle_;
    bool falling_ = false;
};

} // namespace

void addMainRoomWallD(Context& ctx)
{
    addView<MainD>(ctx, "scene.vesk.main_d");
    // Registered under the same constant that the wall and the socket use to lead here.
    addView<MainDDesk>(ctx, desk);
    addView<MainDDeskTotte>(ctx, "scene.vesk.main_d_desk_totte");
}

} // namespace vesk::game
