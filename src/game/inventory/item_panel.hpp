#pragma once

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/tweens.hpp"
#include "game/data/record.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vesk::game {

struct Context;
class ItemViewer;

// The pictures of the strip; the first wall view gives these.
struct PanelImages
{
    std::string backImg = "img/itemPanel_003_43248.png";
    std::string frameImg = "img/itemFrame_003_4848.png";
    double w = 0;             // extra width of the strip's back
    bool big = true;          // the back is W - 55 wide, else W - 103
    bool rowAnimation = true; // row changes slide
};

// `itemPanelHandler`: the strip of held items along the bottom edge. Made at start-up with no
// display; the first wall view builds the panel for the live record. Every open and close
// writes that record whole to "Game_Data".
class ItemPanelHandler
{
  public:
    explicit ItemPanelHandler(Context& context);
    ~ItemPanelHandler();
    ItemPanelHandler(const ItemPanelHandler&) = delete;
    ItemPanelHandler& operator=(const ItemPanelHandler&) = delete;

    // `new`: makes the panel, closed and with nothing selected, for the live record, and returns
    // its group for the caller to put on the stage. A panel built before is replaced.
    std::shared_ptr<engine::Group> build(std::shared_ptr<Record> live, PanelImages images = {});
    // Opens the panel (or opens it again) on the live record's item array, clears the selection
    // and writes the record.
    void view(const std::array<int, itemCount>& items);
    // Closes the panel and the item viewer and writes the record.
    void hide();
    // The selected item number, 0 for none.
    int getSelectItem() const { return selected_; }
    // `delete`: removes the panel and the viewer, writing nothing.
    void remove();
    // False moves the panel out of sight above the screen; true puts it back.
    void setEnabled(bool enabled);

    bool built() const { return group_ != nullptr; }
    bool isOpen() const { return open_; }
    // The item the viewer shows, 0 when no viewer window is open.
    int viewerItem() const;
    // The viewer; null while there is no panel.
    ItemViewer* viewer() const { return viewer_.get(); }
    const std::shared_ptr<Record>& record() const { return record_; }
    const std::shared_ptr<engine::Group>& group() const { return group_; }

    // The icon of an item, and the row it stands in (0 when it isn't on show; 1 is in view).
    std::shared_ptr<const engine::DisplayObject> icon(int item) const;
    int iconRow(int item) const;
    // The row-change button's touch square; null while there is no panel.
    std::shared_ptr<const engine::DisplayObject> rowChangeButton() const { return rowTouch_; }

    // The item button; null while there is no panel.
    std::shared_ptr<engine::Button> itemButton;

  private:
    struct Icon
    {
        std::shared_ptr<engine::Button> button;
        int hit = 0; // taps since it was last reset: 0 or 1
        int rowNum = 0;
    };
    void makeIcons();
    void layout();
    void changeRow();
    void tapIcon(int n);
    void slideStrip(double y);
    void hideFrame();
    void fadeBand(double ms);
    void play(const engine::Sound& sound, int channel);
    void write();

    Context& context_;
    PanelImages images_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Group> strip_; // `movingPanelGroup`
    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<engine::DisplayObject> rowTouch_;
    std::shared_ptr<engine::Image> rowImage_;
    std::array<Icon, itemCount> icons_;
    std::shared_ptr<Record> record_;
    std::unique_ptr<ItemViewer> viewer_;
    engine::Tweens::Id slide_ = 0;
    std::vector<engine::Tweens::Id> rowSlides_;
    bool open_ = false;
    bool firstTap_ = false;
    int selected_ = 0;
};

} // namespace vesk::game
