#include "../engine/fakes.hpp"
#include "game/context.hpp"
#include "game/game.hpp"
#include "game/inventory/items.hpp"
#include "game/inventory/popup.hpp"
#include "game/inventory/viewer.hpp"

#include <gtest/gtest.h>
#include <set>

using namespace vesk;
using namespace vesk::game;
using engine::Phase;
using vesk::testing::TestEngine;

namespace {

// A game past its loading cover, with the panel built on the stage for a record of our own.
struct Inventory : ::testing::Test
{
    TestEngine t;
    Game game{t.engine};
    Context& ctx = game.context();
    ItemPanelHandler& panel = ctx.itemPanelHandler;
    std::shared_ptr<Record> record = std::make_shared<Record>();
    int writes = 0;

    void SetUp() override
    {
        t.waitMs(2000);
        ctx.engine.stage().insert(panel.build(record));
    }
    void hold(std::initializer_list<int> items)
    {
        for (const int n : items)
            record->item[static_cast<std::size_t>(n - 1)] = 1;
    }
    static engine::Point centre(const engine::DisplayObject& o)
    {
        const auto r = o.contentBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void tapAt(engine::Point p) { t.tap(p.x, p.y); }
    void toggle()
    {
        tapAt(centre(*panel.itemButton));
        t.waitMs(600);
    }
    void tapIcon(int n) { tapAt(centre(*panel.icon(n))); }
    void openViewer(int n)
    {
        tapIcon(n);
        tapIcon(n);
    }
    std::string saved() { return t.storage.documents["Game_Data"]; }
    std::vector<int> shownRow()
    {
        std::vector<int> row;
        for (int n = 1; n <= itemCount; ++n)
            if (panel.iconRow(n) == 1)
                row.push_back(n);
        return row;
    }
};

} // namespace

TEST(ItemTable, HoldsEachItemOnceInItsSlotOrder)
{
    std::set<int> frames;
    std::vector<int> bySlot(itemCount);
    Record r;
    for (const ItemInfo& info : items()) {
        frames.insert(info.frameNum);
        bySlot[static_cast<std::size_t>(info.frameNum - 1)] = number(info.item);
        EXPECT_EQ(&(r.*info.pickUpFlag), &r.pickUpFlag(info.item)) << info.english;
    }
    EXPECT_EQ(frames.size(), 45u);
    const std::vector<int> order{1,  2,  20, 13, 7,  8,  3,  11, 10, 14, 23, 21, 22, 19, 17,
                                 6,  9,  15, 12, 5,  45, 4,  16, 24, 25, 26, 27, 29, 28, 38,
                                 18, 44, 30, 42, 33, 31, 32, 37, 34, 39, 40, 35, 36, 43, 41};
    EXPECT_EQ(bySlot, order);
    // The viewer's and the popup's names are two lists; they part where the game parts them
    // (the handle part too, once fitted, which its view names).
    std::set<int> differ;
    for (const ItemInfo& info : items())
        if (info.name != info.gotName)
            differ.insert(number(info.item));
    EXPECT_EQ(differ, (std::set<int>{9, 20, 21, 24, 31, 38, 42}));
}

TEST_F(Inventory, EveryOpenAndCloseWritesTheLiveRecord)
{
    t.storage.documents.erase("Game_Data");
    toggle(); // nothing held: an empty strip, still written
    EXPECT_TRUE(panel.isOpen());
    EXPECT_FALSE(saved().empty());
    record->item_box_stone3 = 1;
    toggle();
    EXPECT_EQ(recordFromJson(Json::parse(saved())).item_box_stone3, 1);
    record->item_box_stone4 = 1;
    panel.hide(); // also when already closed
    EXPECT_EQ(recordFromJson(Json::parse(saved())).item_box_stone4, 1);
}

TEST_F(Inventory, RowsPageAndShrinkWhenAnItemIsUsedUp)
{
    hold({1, 2, 3, 4, 5, 6, 7});
    toggle();
    EXPECT_FALSE(panel.rowChangeButton()->visible());
    hold({8});
    panel.view(record->item);
    ASSERT_TRUE(panel.rowChangeButton()->visible());
    EXPECT_EQ(shownRow(), (std::vector<int>{1, 2, 3, 5, 6, 7, 8})); // the wrench is eighth
    tapAt(centre(*panel.rowChangeButton()));
    t.waitMs(150);
    EXPECT_EQ(shownRow(), (std::vector<int>{4}));
    EXPECT_EQ(panel.icon(4)->x(), 24); // first column
    tapAt(centre(*panel.rowChangeButton()));
    t.waitMs(150);
    EXPECT_EQ(shownRow().size(), 7u);

    hold({9, 10, 11, 12, 13, 14, 15}); // fifteen: three rows
    panel.view(record->item);
    record->item[0] = 0; // fourteen: two
    panel.view(record->item);
    for (int i = 0; i < 2; ++i) {
        tapAt(centre(*panel.rowChangeButton()));
        t.waitMs(150);
    }
    EXPECT_EQ(shownRow().size(), 7u) << "back on the first row after two changes";
}

TEST_F(Inventory, TapsSelectThenOpenTheViewerAndARowChangeKeepsTheSelection)
{
    hold({1, 2, 3, 4, 5, 6, 7, 8});
    toggle();
    tapIcon(2);
    EXPECT_EQ(panel.getSelectItem(), 2);
    EXPECT_EQ(ctx.engine.audio().playing(29), ctx.sounds.item_select_sound.path);
    EXPECT_EQ(panel.viewerItem(), 0);
    tapIcon(2);
    EXPECT_EQ(panel.viewerItem(), 2);
    EXPECT_EQ(ctx.engine.audio().playing(29), ctx.sounds.menu_sound.path);
    tapIcon(1); // another icon only selects; the window stays
    EXPECT_EQ(panel.getSelectItem(), 1);
    EXPECT_EQ(panel.viewerItem(), 2);
    tapAt(centre(*panel.rowChangeButton()));
    EXPECT_EQ(panel.getSelectItem(), 1);

    panel.setEnabled(false);
    EXPECT_LT(panel.group()->y(), 0);
    panel.setEnabled(true);
    EXPECT_TRUE(panel.isOpen());
    panel.hide();
    EXPECT_EQ(panel.getSelectItem(), 0);
    EXPECT_EQ(panel.viewerItem(), 0);
}

TEST_F(Inventory, AViewerMessageGoesWithItsWindowAndASceneMessageStays)
{
    hold({34, 1});
    toggle();
    const auto& zone = *ctx.gameTextZone;
    const auto scrapMessage = [&] {
        openViewer(34);
        tapAt({240, 100});
        ASSERT_EQ(zone.text(), "损坏了・・・");
        ASSERT_DOUBLE_EQ(zone.alpha(), 0.8);
    };
    // However the window goes: its close, the panel's hide, another item's view, delete.
    const std::function<void()> closes[] = {
        [&] {
            tapAt({364, 24});
        },
        [&] { panel.hide(); },
        [&] { openViewer(1); },
        [&] { panel.remove(); },
    };
    for (const auto& close : closes) {
        if (!panel.built())
            break;
        if (!panel.isOpen())
            toggle();
        scrapMessage();
        close();
        EXPECT_DOUBLE_EQ(zone.alpha(), 0);
    }

    // A scene's message over an open window is the scene's to take away.
    ctx.engine.stage().insert(panel.build(record));
    toggle();
    openViewer(1);
    t.waitMs(200); // the band's fade from the second tap is over
    ctx.gameTextZone->setText("外面在下雨");
    ctx.gameTextZone->setAlpha(0.6);
    tapAt({364, 24});
    EXPECT_DOUBLE_EQ(zone.alpha(), 0.6);
}

TEST_F(Inventory, ABuildReplacesTheOldPanelAndItsWindow)
{
    hold({1});
    toggle();
    openViewer(1);
    const auto old = panel.group();
    ctx.engine.stage().insert(panel.build(record));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(panel.viewerItem(), 0);
    EXPECT_FALSE(panel.isOpen());
}

TEST_F(Inventory, CipherDiskRingsTurnWhileHeldAndStopOnCancelOrClose)
{
    hold({31});
    toggle();
    openViewer(31);
    ItemViewer& viewer = *panel.viewer();
    // Held on the inner ring for one full turn: 180 ticks of 2 degrees.
    t.touch(7, Phase::Began, 240, 100);
    t.waitMs(7200);
    EXPECT_NEAR(viewer.rings.inner, 360, 4);
    EXPECT_EQ(viewer.rings.outer, 0);
    EXPECT_EQ(ctx.engine.audio().playing(2), ctx.sounds.angouban_sound.path);
    t.touch(7, Phase::Cancelled, 240, 100);
    const double inner = viewer.rings.inner;
    t.waitMs(500);
    EXPECT_EQ(viewer.rings.inner, inner);
    EXPECT_FALSE(ctx.engine.audio().isPlaying(2));

    // From the outer ring into the inner disc: the outer stops and the inner doesn't start.
    t.touch(7, Phase::Began, 240, 20);
    t.waitMs(200);
    EXPECT_TRUE(ctx.engine.audio().isPlaying(7));
    t.touch(7, Phase::Moved, 240, 100);
    const double outer = viewer.rings.outer;
    t.waitMs(200);
    EXPECT_EQ(viewer.rings.outer, outer);
    EXPECT_EQ(viewer.rings.inner, inner);
    EXPECT_FALSE(ctx.engine.audio().isPlaying(7));
    t.touch(7, Phase::Ended, 240, 100);

    // A corner of the surface turns nothing; the window's close stops a turning ring.
    t.touch(7, Phase::Began, 155, 10);
    t.waitMs(200);
    EXPECT_EQ(viewer.rings.outer, outer);
    t.touch(7, Phase::Ended, 155, 10);
    t.touch(7, Phase::Began, 240, 100);
    t.waitMs(200);
    panel.hide();
    const double stopped = viewer.rings.inner;
    t.waitMs(200);
    EXPECT_EQ(viewer.rings.inner, stopped);
    for (int c = 1; c <= 10; ++c)
        EXPECT_FALSE(ctx.engine.audio().isPlaying(c)) << c;

    // The angles stay with the viewer across windows.
    toggle();
    openViewer(31);
    EXPECT_EQ(panel.viewer()->rings.inner, stopped);
}

TEST_F(Inventory, LitLanternShowsOpenUntilFirstOpenedOrClosed)
{
    hold({36});
    toggle();
    openViewer(36);
    const auto openPicture = [&] {
        for (const auto& d : t.draw())
            if (d.path == "img/vesk/items/item_kantera_fire_open.png")
                return true;
        return false;
    };
    EXPECT_TRUE(openPicture());
    tapAt({300, 140}); // close
    EXPECT_EQ(record->item_kantera_open_close, 1);
    tapAt({230, 130}); // open again
    tapAt({364, 24});
    openViewer(36);
    EXPECT_FALSE(openPicture()) << "closed on every build once it has been used";
}

TEST_F(Inventory, PopupNamesTheItemAndClosesOnATapOnItsPicture)
{
    ctx.engine.audio().play(ctx.sounds.item_get_sound, {itemGetChannel});
    ctx.isSE = false; // closing stops the jingle whatever the effects flag
    auto popup = standAloneItem(ctx, "img/vesk/items/item_door_key.png", 200, 200, number(Item::DoorKey));
    bool named = false;
    for (const auto& child : popup->children())
        if (const auto* text = dynamic_cast<const engine::Text*>(child.get()))
            named = text->text() == "Key";
    EXPECT_TRUE(named);
    tapAt({240, 130}); // a frame passes before the release: the picture listens by then
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(ctx.engine.audio().isPlaying(itemGetChannel));

    auto second = standAloneItem(ctx, "img/vesk/items/item_hammer.png", 180, 180, number(Item::Hammer));
    t.touch(1, Phase::Began, 240, 130);
    t.touch(1, Phase::Ended, 240, 130); // no time has passed: the picture isn't listening yet
    EXPECT_NE(second->parent(), nullptr);
    t.tap(20, 20);
    EXPECT_NE(second->parent(), nullptr) << "the veil takes taps outside the picture";
    t.tap(240, 130);
    EXPECT_EQ(second->parent(), nullptr);
}
