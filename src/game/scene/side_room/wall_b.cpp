// Wall B of the side room: the chain through the wall and the stone that it raises, with the
// wrench and stone fragment 4 under it.
#include "game/scene/side_room/chain_pull.hpp"
#include "game/scene/views.hpp"

#include <cmath>

namespace vesk::game {

namespace {

using engine::ButtonEvent;
using engine::Phase;
using engine::Property;

// Draws the wall purely from the record and changes nothing itself. main_c_door picks one of two
// full backgrounds; sub_b_sand_bag, set by SubBWall::hang(), decides whether the stone lies on the
// floor or the weighted chain hangs with the finds uncovered beneath it.
class SubB : public View
{
  public:
    explicit SubB(Context& c) : View(c, weather::house) { ctx.engine.console().line("sub_b create"); }

  private:
    void build() override
    {
        auto& r = record();
        // The stone and the weighted chain follow this one test from opposite sides, so exactly
        // one of them shows.
        const auto raised = [&r] { return r.sub_b_sand_bag == 1; };
        picture("img/vesk/sub_b_open.jpg").showWhile([&r] { return r.main_c_door == 1; });
        picture("img/vesk/sub_b.jpg").showWhile([&r] { return r.main_c_door != 1; });
        picture("img/vesk/sub_b_wrench.jpg", {257.5, 209, 63, 32.5}).showWhile([&r] {
            return r.sub_b_sand_bag == 1 && r.item_wrench != 1;
        });
        picture("img/vesk/sub_b_stone4.jpg", {322, 208.5, 43.5, 36}).showWhile([&r] {
            return r.sub_b_sand_bag == 1 && r.item_stone4 != 1;
        });
        picture("img/vesk/sub_b_stone.jpg", {273, 189.5, 94.5, 63.5}).showWhile(std::not_fn(raised));
        picture("img/vesk/sub_b_chain_sand_bag.jpg", {124.5, 0, 86.5, 149.5}).showWhile(raised);

        // Both areas stay live whatever the record says; the close-ups read sub_b_sand_bag
        // themselves and show the matching state.
        area({105, 0, 130, 160}).onRelease([this] { go("scene.vesk.sub_b_wall"); });
        area({260, 180, 120, 90}).onRelease([this] { go("scene.vesk.sub_b_wall_sita"); });
        wallArrows("scene.vesk.sub_a", "scene.vesk.sub_c");
    }
};

// The chain close-up. Pulled by hand the chain comes down only while held; with the sack of
// sand hung on it, it stays down and the stone is raised for good.
class SubBWall : public View
{
  public:
    explicit SubBWall(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Read once: within a visit only hang() changes the flag, and it swaps the two chain
        // pictures by hand.
        const bool hung = r.sub_b_sand_bag == 1;
        picture("img/vesk/sub_b_wall.jpg", {150, 0, 206, 251});
        chain_ =
            picture("img/vesk/sub_b_wall_kusari.png", {159, ChainPull::rest, 156, 384}).alpha(hung ? 0 : 1);
        // The weighted chain has the bare chain's size and x, and exactly one of the two has alpha
        // 1. On a visit after the hanging it starts at -50, where the drop ended.
        bag_ = picture("img/vesk/sub_b_wall_kusari_bag.png",
                       {159, hung ? ChainPull::hung : ChainPull::rest, 156, 384})
                   .alpha(hung ? 1 : 0);
        picture("img/vesk/sub_b_wall_brick.png");

        // At alpha 0 the area is off, so a chain that already carries the sack can't be pulled
        // again.
        chainArea_ = area({190, 0, 120, 120}).alpha(hung ? 0 : 0.5);
        chainArea_.onPhase([this](const ButtonEvent& e) {
            // With the sack selected only the lifted finger counts. The return also swallows Began
            // and Moved, so hanging the sack doesn't start a pull first.
            if (selected() == number(Item::SackOfSand)) {
                if (e.phase == Phase::Ended)
                    hang();
                return;
            }
            pullPhase(e);
        });

        backArrow([this] {
            return previousScene() == "scene.vesk.sub_a" ? "scene.vesk.sub_a" : "scene.vesk.sub_b";
        });
    }

    void leave() override { stopChain(); }

    // Turns one touch into a pull and a single let-go. held_ is the gate: after a drag has let the
    // chain go, the Ended that follows finds it false and does nothing.
    void pullPhase(const ButtonEvent& e)
    {
        switch (e.phase) {
        case Phase::Began:
            // A second finger starts the pull over; the first let-go of either returns it.
            held_ = true;
            // The channels are kept so that letGo() can cut off just these two sounds.
            chainChannel_ = play(sounds.chain1_sound, cycleA_);
            stoneChannel_ = play(sounds.stone_sound, cycleC_);
            moveChain(ChainPull::pulled, ChainPull::pullMsPerPoint);
            break;
        case Phase::Moved:
            // A touch begun at (250, 60) still holds at (250, 140), 80 points away, and lets go at
            // (250, 141).
            if (held_ && ChainPull::letsGo(e.start, e.pos))
                letGo();
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            if (held_)
                letGo();
            break;
        }
    }

    void letGo()
    {
        held_ = false;
        for (const int channel : {chainChannel_, stoneChannel_})
            if (channel != 0) // 0 would stop every channel
                ctx.engine.audio().stop(channel);
        chainChannel_ = stoneChannel_ = 0;
        play(sounds.chain2_sound, cycleB_);
        // The stone's thud follows the release by 100 ms, on a channel outside the three cycles.
        after(ChainPull::dropDelayMs, [this] { play(sounds.renga_drop_sound, 15); });
        moveChain(ChainPull::rest, ChainPull::returnMsPerPoint);
    }

    // Moves the chain from wherever it stands now, not from an end position. The full pull from
    // -160 to -40 is 120 points and takes 1600 ms; let go halfway at -100, the chain needs 60
    // points back, 185 ms.
    void moveChain(double to, double msPerPoint)
    {
        // Without this an unfinished pull and the return would both write the chain's y.
        stopChain();
        const double ms = ChainPull::duration(chain_->y(), to, msPerPoint);
        move_ = tween(chain_.ptr(), {{{Property::Y, to}}, ms});
    }

    void stopChain()
    {
        if (move_)
            ctx.engine.tweens().cancel(move_);
        // 0 stands for no movement, so a second call does nothing.
        move_ = 0;
    }

    // Hangs the sack for good. The record changes at once, while the bag falls only after 200 ms
    // and for 1700 ms; 150 ms later the cut-scene starts, about 2050 ms after the tap. There is no
    // unlock here: input is still locked when the cut-scene takes over.
    void hang()
    {
        lock(); // the panel's write comes before the record changes; the cut-scene's writes them
        play(sounds.chain_sound, cycleA_);
        stopChain();
        chainArea_.alpha(0);
        record().sub_b_sand_bag = 1;
        record().state(Item::SackOfSand) = 0;
        // The bag picture takes over at the rest height, -160, and then sinks 110 points to -50.
        bag_->setY(ChainPull::rest);
        bag_.alpha(1);
        chain_.alpha(0);
        // Kept in move_ like a pull, so leave() cancels this drop as well.
        move_ = tween(bag_.ptr(), {{{Property::Y, ChainPull::hung}},
                                   ChainPull::hangMs,
                                   ChainPull::hangDelayMs,
                                   engine::Easing::Linear,
                                   [this] {
                                       // The drop is over, so leave() must find nothing to cancel
                                       // when the cut-scene replaces this view.
                                       move_ = 0;
                                       after(ChainPull::cutSceneDelayMs, [this] {
                                           ctx.viewGroup.hide();
                                           goDirectly("scene.vesk.anim_sand_bag");
                                       });
                                   }});
    }

    Picture chain_, bag_;
    Area chainArea_;
    engine::Tweens::Id move_ = 0;
    bool held_ = false;
    // 0 means that no pull sound is to be stopped.
    int chainChannel_ = 0, stoneChannel_ = 0;
    // The ranges don't overlap, so the pull, the release and the stone never take each other's
    // channels.
    ChannelCycle cycleA_{1, 5}, cycleB_{7, 9}, cycleC_{10, 14};
};

// Under the stone. Before the sack is hung only the stone shows.
class SubBWallSita : public View
{
  public:
    explicit SubBWallSita(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Picture and area share each condition, so a find can be touched exactly while it is
        // seen.
        const auto wrenchThere = [&r] { return r.sub_b_sand_bag == 1 && r.item_wrench != 1; };
        const auto fragmentThere = [&r] { return r.sub_b_sand_bag == 1 && r.item_stone4 != 1; };
        picture("img/vesk/sub_b_wall_sita.jpg");
        picture("img/vesk/item_wrench_gamen.jpg", {158.5, 140.5, 100, 38}).showWhile(wrenchThere);
        picture("img/vesk/item_stone4_gamen.jpg", {258.5, 131, 72, 46.5}).showWhile(fragmentThere);
        picture("img/vesk/sub_b_wall_sita_stone1.jpg", {106.5, 36.5, 268, 173}).showWhile([&r] {
            return r.sub_b_sand_bag != 1;
        });

        // The pictures and areas follow the pick-up flags, so the pick-ups need not hide them.
        area({155, 118, 100, 75}).liveWhile(wrenchThere).onRelease([this] {
            pickUp(Item::Wrench, "img/vesk/items/item_wrench.png", 270, 180);
        });
        // The wrench's area ends at x 155 + 100 = 255, where this one begins, so the two finds
        // don't compete for a tap.
        area({255, 111, 90, 80}).liveWhile(fragmentThere).onRelease([this] {
            pickUp(Item::StoneFragment4, "img/vesk/items/item_stone4.png", 180, 180);
        });

        // Wall C also leads here, so the way back depends on where the player came from; any other
        // origin falls back to wall B.
        backArrow([this] {
            return previousScene() == "scene.vesk.sub_c" ? "scene.vesk.sub_c" : "scene.vesk.sub_b";
        });
    }
};

} // namespace

// The names are the keys that go() and the arrows use, also from walls A and C; rename one here
// and those calls must follow.
void addSideRoomWallB(Context& ctx)
{
    addView<SubB>(ctx, "scene.vesk.sub_b");
    addView<SubBWall>(ctx, "scene.vesk.sub_b_wall");
    addView<SubBWallSita>(ctx, "scene.vesk.sub_b_wall_sita");
}

} // namespace vesk::game
