// Wall C of the side room: the side-room face of the connecting door, the picture held by two
// screws, the moon picture on the door; through the open door, the main room as it stands.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Shows the wall as the record stands when the view is built. main_c_door splits the content in
// two: shut, the door carries the paper and the screws; open, parts of the main room show through
// it. The rope, the stone and the wood pile don't depend on the door.
class SubC : public View
{
  public:
    explicit SubC(Context& c) : View(c, weather::house) { ctx.engine.console().line("sub_c create"); }

  private:
    void build() override
    {
        const Record& r = record();
        // Nothing here changes the record, so each picture is decided once.
        const bool open = r.main_c_door == 1;
        const bool shut = !open;
        // Used for pictures and areas alike: an area at alpha 0 takes no touches, so this also
        // switches areas on and off.
        const auto shownIf = [](bool b) { return b ? 1.0 : 0.0; };

        picture("img/vesk/sub_c.jpg");
        // The paper and both screws sit on the door itself, so an open door hides them even when
        // they are still there.
        picture("img/vesk/sub_c_kamikire.jpg", {153.5, 102, 27, 23.5})
            .alpha(shownIf(shut && r.item_kamikire != 1));
        picture("img/vesk/sub_c_neji1.jpg", {141.5, 106.5, 11.5, 16})
            .alpha(shownIf(shut && r.sub_c_picture_neji1 != 1));
        picture("img/vesk/sub_c_neji2.jpg", {179, 107.5, 13, 12})
            .alpha(shownIf(shut && r.sub_c_picture_neji2 != 1));
        // The open doorway spans x 103 to 292 and y 17 to 274.5. The dirt, board and handle below
        // lie inside it, so they must be made after it to appear in front.
        picture("img/vesk/sub_c_open.jpg", {103, 17, 189, 257.5}).alpha(shownIf(open));
        // Three cases: 0 with the door shut, 1 through the open door while picture_clean is 0, and
        // a faint 0.2 otherwise.
        picture("img/vesk/sub_c_yogore.jpg", {225.5, 110, 24.5, 24.5})
            .alpha(open ? (r.picture_clean == 0 ? 1 : 0.2) : 0);
        picture("img/vesk/sub_c_ita.jpg", {224.5, 158, 34.5, 18})
            .alpha(shownIf(open && r.item_ita_kugi != 1));
        picture("img/vesk/sub_c_totte.jpg", {209.5, 150, 7.5, 10})
            .alpha(shownIf(open && r.main_d_desk_totte != 0));
        picture("img/vesk/sub_c_himo.jpg", {400.5, 119, 30, 31}).alpha(shownIf(r.sub_d_shelf_himo != 1));
        picture("img/vesk/sub_c_item_stone.jpg", {54.5, 237, 36, 38.5})
            .alpha(shownIf(r.sub_b_sand_bag == 1 && r.item_stone4 != 1));
        picture("img/vesk/sub_c_stone1.jpg", {45, 208, 63.5, 99.5}).alpha(shownIf(r.sub_b_sand_bag != 1));
        // The pile goes through three stages: sub_d_hasigo 1 shows the second picture, 2 shows
        // neither because the ladder has used the wood, and anything else shows this one.
        picture("img/vesk/sub_c_wood1.jpg", {326, 221.5, 102.5, 98.5})
            .alpha(shownIf(r.sub_d_hasigo != 1 && r.sub_d_hasigo != 2));
        picture("img/vesk/sub_c_wood2.jpg", {295, 224.5, 144, 95.5}).alpha(shownIf(r.sub_d_hasigo == 1));

        // Exactly one of these two door areas is live. The shut one starts at x 196 because the
        // picture's area fills x 134 to 194; with the door open that area is off, and the door's
        // can reach left to 140.
        area({140, 40, 150, 210}).alpha(shownIf(open)).onRelease([this] { go("scene.vesk.sub_c_door"); });
        area({196, 40, 90, 210}).alpha(shownIf(shut)).onRelease([this] { go("scene.vesk.sub_c_door"); });
        area({294, 78, 67, 60}).onRelease([this] { go("scene.vesk.sub_c_water"); });
        // The open door covers the picture.
        area({134, 85, 60, 60}).alpha(shownIf(shut)).onRelease([this] { go("scene.vesk.sub_c_picture"); });
        // With the ladder built there is no pile left to look at, so the area goes along with the
        // wood.
        area({318, 216, 78, 60}).alpha(shownIf(r.sub_d_hasigo != 2)).onRelease([this] {
            go("scene.vesk.sub_d_wood");
        });
        area({375, 66, 75, 138}).onRelease([this] { go("scene.vesk.sub_d_shelf"); });
        area({55, 200, 80, 80}).onRelease([this] { go("scene.vesk.sub_b_wall_sita"); });

        wallArrows("scene.vesk.sub_b", "scene.vesk.sub_d");
    }
};

// The connecting door from the side room: no lock on this side, it opens and shuts freely.
class SubCDoor : public View
{
  public:
    explicit SubCDoor(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // These read the record at each call instead of copying it, because the areas below change
        // main_c_door during the visit and the pictures must follow without a rebuild.
        const auto open = [&r] { return r.main_c_door == 1; };
        const auto shut = [&r] { return r.main_c_door != 1; };

        picture("img/vesk/sub_c_door.jpg");
        picture("img/vesk/sub_c_door_open.jpg").showWhile(open);
        // The paper and the screws move with the door as on the wall view: shown only while shut,
        // and only until they are taken or removed.
        picture("img/vesk/item_kamikire_gamen3.jpg", {44.5, 102.5, 62, 48}).showWhile([&r] {
            return r.main_c_door != 1 && r.item_kamikire == 0;
        });
        picture("img/vesk/sub_c_door_neji1.jpg", {29.5, 118, 16, 15.5}).showWhile([&r] {
            return r.main_c_door != 1 && r.sub_c_picture_neji1 == 0;
        });
        picture("img/vesk/sub_c_door_neji2.jpg", {105, 117, 15, 16}).showWhile([&r] {
            return r.main_c_door != 1 && r.sub_c_picture_neji2 == 0;
        });
        // The main room's glass can't be cleaned from here, so its dirt's alpha is fixed per visit.
        picture("img/vesk/sub_c_door_yogore.jpg", {222.5, 114, 30, 30})
            .showWhile(open, r.picture_clean == 1 ? 0.2 : 1);
        picture("img/vesk/sub_c_door_ita.jpg", {218, 174.5, 47.5, 28}).showWhile([&r] {
            return r.main_c_door == 1 && r.item_ita_kugi == 0;
        });
        picture("img/vesk/sub_c_door_totte.jpg", {190.5, 172, 15, 22.5}).showWhile([&r] {
            return r.main_c_door == 1 && r.main_d_desk_totte == 1;
        });

        // The open door splits the view: from x 166 the tap walks into the main room, and up to x
        // 165 it shuts the door.
        area({166, 0, 180, 270}).liveWhile(open).onRelease([this] { go("scene.vesk.main_a"); });
        area({0, 0, 165, 270}).liveWhile(open).onRelease([this, &r] {
            play(sounds.door_close_sound);
            r.main_c_door = 0;
        });
        area({350, 70, 130, 80}).onRelease([this] { go("scene.vesk.sub_c_water"); });
        // Only while shut, since with the door open the same spot lies in the area that closes it.
        area({20, 80, 110, 95}).liveWhile(shut).onRelease([this] { go("scene.vesk.sub_c_picture"); });
        // Overlaps the way through, but the two are never live together: a tap at (300, 200) opens
        // the door, and a second one there enters the main room.
        area({260, 170, 90, 90}).liveWhile(shut).onRelease([this, &r] {
            play(sounds.c_door_open_sound);
            r.main_c_door = 1;
        });
        area({195, 60, 90, 90}).liveWhile(shut).onRelease([this] { go("scene.vesk.sub_c_door_moon"); });

        backArrow("scene.vesk.sub_c");
    }
};

// A plain close-up: it reads and changes nothing in the record.
class SubCDoorMoon : public View
{
  public:
    explicit SubCDoorMoon(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        picture("img/vesk/sub_c_door_moon.jpg");
        backArrow("scene.vesk.sub_c_door");
    }
};

// The screwed picture. With both screws out it lifts off, and the paper scrap lies behind it.
class SubCPicture : public View
{
  public:
    explicit SubCPicture(Context& c) : View(c, weather::house) {}

  private:
    void build() override
    {
        auto& r = record();
        // Seeing this picture is what makes the main room's floor worth a look.
        r.main_c_floor_flag = 1;

        // Whether the picture is lifted belongs to the visit alone; the screws and the paper are
        // kept in the record.
        const auto lifted = [this] { return lifted_; };
        const auto paper = [&r] { return r.item_kamikire == 0; };
        picture("img/vesk/sub_c_picture.jpg");
        picture("img/vesk/sub_c_picture_hazusu.jpg", {107, 23, 373, 297}).showWhile(lifted);
        // While the paper is there, one of these two pictures shows it, in place or behind the
        // lifted picture; once it is taken, neither does.
        picture("img/vesk/item_kamikire_gamen.jpg", {140.5, 57.5, 205, 158}).showWhile([this, paper] {
            return !lifted_ && paper();
        });
        picture("img/vesk/item_kamikire_gamen2.jpg", {146.5, 55.5, 212, 172.5}).showWhile([this, paper] {
            return lifted_ && paper();
        });
        picture("img/vesk/sub_c_picture_neji1.jpg", {119.5, 120.5, 29, 33}).showWhile([&r] {
            return r.sub_c_picture_neji1 == 0;
        });
        picture("img/vesk/sub_c_picture_neji2.jpg", {340.5, 116.5, 37, 41}).showWhile([&r] {
            return r.sub_c_picture_neji2 == 0;
        });

        // Each area passes its own screw first and the other second. Setting the flag ends the
        // area's own condition, so a screw comes out once.
        area({95, 100, 70, 70})
            .liveWhile([&r] { return r.sub_c_picture_neji1 == 0; })
            .wants(Item::Screwdriver, [this, &r] { unscrew(r.sub_c_picture_neji1, r.sub_c_picture_neji2); });
        area({330, 100, 70, 70})
            .liveWhile([&r] { return r.sub_c_picture_neji2 == 0; })
            .wants(Item::Screwdriver, [this, &r] { unscrew(r.sub_c_picture_neji2, r.sub_c_picture_neji1); });
        // Covers parts of both screw areas, but becomes live only when both flags are 1 and those
        // areas are off.
        area({105, 30, 280, 220})
            .liveWhile(
                [this, &r] { return !lifted_ && r.sub_c_picture_neji1 == 1 && r.sub_c_picture_neji2 == 1; })
            .onRelease([this] {
                play(sounds.sub_c_kaiga_sound);
                lifted_ = true;
            });
        // Puts the picture back, whether or not the paper was taken; the area above can then lift
        // it again.
        area({265, 80, 215, 220}).liveWhile(lifted).onRelease([this] {
            play(sounds.sub_c_kaiga2_sound);
            lifted_ = false;
        });
        // Needs the picture lifted, so the paper can't be taken while it is still covered. It
        // shares x 265 to 340 and y 80 to 210 with the area that puts the picture back; with the
        // paper gone, a tap there only does that.
        area({140, 60, 200, 150}).liveWhile([this, paper] { return lifted_ && paper(); }).onRelease([this] {
            pickUp(Item::PaperScrap, "img/vesk/items/item_kamikire.png", 200, 200);
        });

        // Reached from the wall or from the door close-up; only the wall is tested for, and
        // everything else returns to the door.
        backArrow([this] {
            return previousScene() == "scene.vesk.sub_c" ? "scene.vesk.sub_c" : "scene.vesk.sub_c_door";
        });
    }

    // After the first screw the panel stays open with the screwdriver, so the second can follow.
    void unscrew(int& screw, const int& other)
    {
        play(sounds.neji_sound);
        // The parameter refers to the record's own field, so this also removes the screw from the
        // wall and the door close-up.
        screw = 1;
        // Removing screw 1 first finds the other still 0 and leaves the panel open. Removing screw
        // 2 then finds the other at 1 and closes everything, since the screwdriver has no more
        // work here.
        if (other == 1) {
            ctx.itemPanelHandler.hide();
            ctx.viewGroup.hide();
        }
    }

    // Starts false, so a new view begins with the picture in place.
    bool lifted_ = false;
};

} // namespace

// SubCPicture and SubCDoor compare or open these names as strings, so they must stay spelled alike
// in both places.
void addSideRoomWallC(Context& ctx)
{
    addView<SubC>(ctx, "scene.vesk.sub_c");
    addView<SubCDoor>(ctx, "scene.vesk.sub_c_door");
    addView<SubCDoorMoon>(ctx, "scene.vesk.sub_c_door_moon");
    addView<SubCPicture>(ctx, "scene.vesk.sub_c_picture");
}

} // namespace vesk::game
