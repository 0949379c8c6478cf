#pragma once

#include "engine/button.hpp"
#include "game/data/record.hpp"

#include <memory>

namespace vesk::game {

struct Context;

// `itemPanelHandler`: the strip of held items along the bottom edge. Made at start-up with no
// display; the first wall view builds the panel for the live record. Every open and close
// writes that record whole to "Game_Data".
class ItemPanelHandler
{
  public:
    explicit ItemPanelHandler(Context& context) : context_(context) {}

    // `new`: makes the panel, closed and with nothing selected, for the live record, and returns
    // its group for the caller to put on the stage.
    std::shared_ptr<engine::Group> build(std::shared_ptr<Record> live);
    // Opens the panel (or opens it again) on the live record's item array, clears the selection
    // and writes the record.
    void view(const std::array<int, itemCount>& items);
    // Closes the panel and the item viewer and writes the record.
    void hide();
    // The selected item number, 0 for none.
    int getSelectItem() const { return selected_; }
    // `delete`: removes the panel, writing nothing.
    void remove();
    // False moves the panel out of sight above the screen; true puts it back.
    void setEnabled(bool enabled);

    bool built() const { return group_ != nullptr; }
    bool isOpen() const { return open_; }
    // The item the viewer shows, 0 when no viewer window is open.
    int viewerItem() const { return 0; }
    const std::shared_ptr<Record>& record() const { return record_; }
    const std::shared_ptr<engine::Group>& group() const { return group_; }

    // The item button; null while there is no panel.
    std::shared_ptr<engine::Button> itemButton;

  private:
    void write();
    Context& context_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<Record> record_;
    bool open_ = false;
    int selected_ = 0;
};

} // namespace vesk::game
