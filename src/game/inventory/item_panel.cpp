/*
 * Builds and runs the strip of item icons: one icon per item is made once, and opening the panel
 * shows the held ones and places them. The strip slides up from behind a cover to open and back
 * down to close. view() sets visibility, layout() turns the visible icons into slots and rows,
 * changeRow() rotates those rows, and tapIcon() selects an item or hands it to the viewer. A set
 * group_ marks a built panel; view() and hide() do nothing without it.
 */
#include "item_panel.hpp"

#include "game/context.hpp"
#include "game/inventory/items.hpp"
#include "game/inventory/touch_square.hpp"
#include "game/inventory/viewer.hpp"

#include <algorithm>

namespace vesk::game {

using namespace engine;

namespace {

constexpr double stripLeft = 110;
constexpr double stripOpenY = -48;
constexpr double stripClosedY = 10;
constexpr double iconSize = 48;
constexpr double columnPitch = 46;
constexpr double rowPitch = 51;
constexpr int rowLength = 7;
constexpr Point rowChangeCentre{346, 24};
constexpr double rowSlideMs = 100;
constexpr double offStrip = -1000;

// Row 1 lies at y 24 in the strip and row 2 at 75. With the strip open at -48 these become -24 and
// 27 in the panel. The cover's top is at -2, so row 1 shows above it and row 2 stays behind it.
// Changing the pitch, the open position or the cover's height shifts that balance.
double rowY(int row)
{
    return rowPitch * (row - 1) + 24;
}

} // namespace

ItemPanelHandler::ItemPanelHandler(Context& context) : context_(context) {}

// Defined here because the header only declares ItemViewer, and the unique_ptr needs the complete
// type to destroy it.
ItemPanelHandler::~ItemPanelHandler() = default;

std::shared_ptr<Group> ItemPanelHandler::build(std::shared_ptr<Record> live, PanelImages images)
{
    // live is a shared_ptr taken by value, so the record outlives this call even if the caller
    // passed in this handler's own record().
    remove(); // a panel left from an earlier game goes
    auto& ctx = context_;
    images_ = std::move(images);
    record_ = std::move(live);
    open_ = false;
    selected_ = 0;
    group_ = std::make_shared<Group>();
    group_->setPosition(0, ctx.H - 48);

    strip_ = group_->add<Group>();
    strip_->setPosition(stripLeft, stripClosedY);
    auto back = strip_->add<Image>(images_.backImg, (images_.big ? ctx.W - 55 : ctx.W - 103) + images_.w, 48);
    back->setAnchor(0, 0);
    swallowTouches(*back);

    // An invisible 48 by 48 square takes the presses, giving a larger target than the 32 by 32
    // picture drawn over it.
    rowTouch_ = strip_->add<RectShape>(48, 48, Color{0, 0, 0, 1});
    rowTouch_->setAlpha(0);
    rowTouch_->setHitTestable(true);
    rowTouch_->setPosition(rowChangeCentre.x, rowChangeCentre.y);
    onPress(rowTouch_, [this] { changeRow(); });
    rowImage_ = strip_->add<Image>("img/rowChangeButton/rowChange_001_9696.png", 32, 32);
    rowImage_->setPosition(rowChangeCentre.x, rowChangeCentre.y);

    viewer_ = std::make_unique<ItemViewer>(ctx, *this, record_);
    makeIcons();

    frame_ = strip_->add<Image>(images_.frameImg, 47.5, 47.5);
    frame_->setAnchor(0.5, 0);
    frame_->setPosition(offStrip, 2);
    frame_->setAlpha(0);
    layout();
    rowTouch_->setVisible(false);
    rowImage_->setVisible(false);

    // Only the strip's first row shows above the cover, and only while the panel is open.
    auto cover = group_->add<Image>("img/itemPanel_cover_960110.png", ctx.W, 50);
    cover->setAnchor(0, 1);
    cover->setPosition(0, 48);
    swallowTouches(*cover);

    // Right of the menu button, its bottom edge 50 points below the panel's top.
    itemButton =
        std::make_shared<Button>("img/panelButton_001_4848.png", "img/panelButton_001_over_4848.png", 55, 55);
    itemButton->setId("itemButton");
    itemButton->setAnchor(0, 1);
    itemButton->setPosition(55, 50);
    itemButton->onEvent([this](const ButtonEvent& e) {
        if (e.phase != Phase::Ended || !record_)
            return;
        if (!open_) {
            fadeBand(300);
            view(record_->item);
            play(context_.sounds.item_sound, panelOpenChannel);
        } else {
            hide();
            fadeBand(100);
            play(context_.sounds.item_sound, panelCloseChannel);
        }
    });
    group_->insert(itemButton);
    return group_;
}

void ItemPanelHandler::makeIcons()
{
    firstTap_ = true;
    for (const ItemInfo& info : items()) {
        Icon& icon = icons_[static_cast<std::size_t>(number(info.item) - 1)];
        icon = {};
        icon.button = strip_->add<Button>(std::string(info.icon), "", iconSize, iconSize);
        icon.button->setVisible(false);
        const int n = number(info.item);
        icon.button->onEvent([this, n](const ButtonEvent& e) {
            if (e.phase == Phase::Ended)
                tapIcon(n);
        });
    }
}

// items decides only which icons show; write() stores record_ as it stands. The running slide is
// cancelled first so that two tweens don't pull the strip at once. Visibility must be set before
// layout(), which gives slots to visible icons alone.
void ItemPanelHandler::view(const std::array<int, itemCount>& items)
{
    if (!group_)
        return;
    if (slide_)
        context_.engine.tweens().cancel(slide_);
    open_ = true;
    selected_ = 0;
    hideFrame();
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i].button->setVisible(items[i] != 0);
        icons_[i].hit = 0;
    }
    layout();
    slideStrip(stripOpenY);
    write();
}

// The icons stay visible and go down with the strip. viewer_ needs no check of its own, since
// build() and remove() set and clear it together with group_.
void ItemPanelHandler::hide()
{
    if (!group_)
        return;
    if (slide_)
        context_.engine.tweens().cancel(slide_);
    open_ = false;
    selected_ = 0;
    hideFrame();
    viewer_->close();
    for (Icon& icon : icons_)
        icon.hit = 0;
    slideStrip(stripClosedY);
    write();
}

void ItemPanelHandler::remove()
{
    // The viewer was built with a reference to this handler and shares the record, so it goes
    // before the parts are released.
    viewer_.reset();
    if (group_)
        group_->removeSelf();
    group_.reset();
    strip_.reset();
    frame_.reset();
    rowTouch_.reset();
    rowImage_.reset();
    icons_ = {};
    itemButton.reset();
    record_.reset();
    rowSlides_.clear();
    slide_ = 0;
    open_ = false;
    selected_ = 0;
}

void ItemPanelHandler::setEnabled(bool enabled)
{
    if (group_)
        group_->setY(enabled ? context_.H - 48 : -context_.H);
}

int ItemPanelHandler::viewerItem() const
{
    return viewer_ ? viewer_->shown() : 0;
}

std::shared_ptr<const DisplayObject> ItemPanelHandler::icon(int item) const
{
    if (!group_ || !isItemNumber(item))
        return nullptr;
    return icons_[static_cast<std::size_t>(item - 1)].button;
}

int ItemPanelHandler::iconRow(int item) const
{
    const auto i = icon(item);
    return i && i->visible() ? icons_[static_cast<std::size_t>(item - 1)].rowNum : 0;
}

// The held items in slot order, seven to a row, the first row in view. Items that share a
// `frameNum` share a slot.
void ItemPanelHandler::layout()
{
    // A row slide still running would go on moving icons after they are placed below.
    for (const auto id : rowSlides_)
        context_.engine.tweens().cancel(id);
    rowSlides_.clear();

    struct Slot
    {
        int item;
        int frameNum;
        int slot = 0;
    };
    std::vector<Slot> order;
    for (const ItemInfo& info : items())
        order.push_back({number(info.item), info.frameNum});
    std::stable_sort(order.begin(), order.end(), [](const Slot& a, const Slot& b) {
        return a.frameNum != b.frameNum ? a.frameNum < b.frameNum : a.item < b.item;
    });
    int s = 0;
    // A slot is opened by the first visible item with a given frameNum and shared at once with the
    // others of that number, which the slot != 0 test then skips. The item table uses each
    // frameNum once, so there each held item takes its own slot.
    for (Slot& rec : order) {
        if (rec.slot != 0 || !icons_[static_cast<std::size_t>(rec.item - 1)].button->visible())
            continue;
        ++s;
        for (Slot& other : order)
            if (other.frameNum == rec.frameNum)
                other.slot = s;
    }
    rowTouch_->setVisible(s > rowLength);
    rowImage_->setVisible(s > rowLength);
    for (const Slot& rec : order) {
        if (rec.slot == 0)
            continue;
        // Slot 9 gives column 8 % 7 + 1 = 2 and row 8 / 7 + 1 = 2, so the icon goes to x 70, y 75.
        const int column = (rec.slot - 1) % rowLength + 1;
        const int row = (rec.slot - 1) / rowLength + 1;
        Icon& icon = icons_[static_cast<std::size_t>(rec.item - 1)];
        icon.button->setPosition(columnPitch * (column - 1) + 24, rowY(row));
        icon.rowNum = row;
    }
}

// Each press brings the next row into view; after the last the first comes back.
void ItemPanelHandler::changeRow()
{
    play(context_.sounds.menu_sound, panelOpenChannel);
    int rows = 0;
    for (const Icon& icon : icons_)
        if (icon.button->visible())
            rows = std::max(rows, icon.rowNum);
    hideFrame();
    auto& tweens = context_.engine.tweens();
    if (images_.rowAnimation)
        for (const auto id : rowSlides_)
            tweens.cancel(id);
    rowSlides_.clear();
    for (Icon& icon : icons_) {
        if (!icon.button->visible())
            continue;
        // With three rows, row 1 becomes 3, row 2 becomes 1 and row 3 becomes 2. The number
        // changes at once, before the slide ends, so a quick second press starts from the right
        // rows.
        icon.rowNum = icon.rowNum == 1 ? rows : icon.rowNum - 1;
        if (images_.rowAnimation)
            rowSlides_.push_back(
                tweens.to(icon.button, {{{Property::Y, rowY(icon.rowNum)}}, rowSlideMs, 0, Easing::OutExpo}));
        else
            icon.button->setY(rowY(icon.rowNum));
    }
}

void ItemPanelHandler::tapIcon(int n)
{
    Icon& icon = icons_[static_cast<std::size_t>(n - 1)];
    for (Icon& other : icons_)
        if (&other != &icon)
            other.hit = 0;
    // The first tap on an icon selects it and moves the frame there; hit then stays 1, so further
    // taps open the viewer. Tapping another icon resets it. If the frame already stands at this x,
    // the viewer opens on the first tap.
    if (icon.hit == 0) {
        play(context_.sounds.item_select_sound, clickChannel);
        selected_ = n;
        if (frame_->alpha() > 0 && frame_->x() == icon.button->x()) {
            viewer_->viewItem(n);
        } else {
            frame_->setX(icon.button->x());
            frame_->setAlpha(1);
        }
        firstTap_ = true;
        icon.hit = 1;
        return;
    }
    fadeBand(150);
    // The sound marks the first viewing after a selection, or a viewer that has been closed;
    // repeated taps on an open one are silent.
    if (firstTap_ || !viewer_->isOpen()) {
        firstTap_ = false;
        play(context_.sounds.menu_sound, clickChannel);
    }
    viewer_->viewItem(n);
}

void ItemPanelHandler::slideStrip(double y)
{
    TweenSpec spec{{{Property::Y, y}}};
    spec.easing = Easing::OutExpo;
    slide_ = context_.engine.tweens().to(strip_, std::move(spec));
}

void ItemPanelHandler::hideFrame()
{
    frame_->setAlpha(0);
    frame_->setX(offStrip);
}

void ItemPanelHandler::fadeBand(double ms)
{
    for (const ObjectPtr& band : {ObjectPtr(context_.gameTextZone), ObjectPtr(context_.gameTextBack)})
        if (band)
            context_.engine.tweens().to(band, {{{Property::Alpha, 0}}, ms});
}

void ItemPanelHandler::play(const Sound& sound, int channel)
{
    if (context_.isSE)
        context_.engine.audio().play(sound, {channel});
}

void ItemPanelHandler::write()
{
    // The result of setFile is not used: a failed write is reported on the console and the panel
    // carries on.
    if (record_)
        context_.birdBox.setFile(recordFile, toJson(*record_));
}

} // namespace vesk::game
