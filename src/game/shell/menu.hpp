#pragma once

namespace vesk::game {

struct Context;

// `viewGroup`: the in-game menu that the menu button opens and closes over a game view.
class ViewMenu
{
  public:
    explicit ViewMenu(Context& context) : context_(context) {}

    void view();
    // Closes the menu; every change of view calls it, open or not.
    void hide();
    // Closes the menu at once and hides the menu button.
    void allHide();

  private:
    Context& context_;
};

} // namespace vesk::game
