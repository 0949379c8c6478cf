#pragma once

#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/webviews.hpp"

#include <memory>

namespace vesk::game {

struct Context;
class HelpPages;

// `viewGroup`: the in-game menu that the menu button opens and closes over a game view: back to
// the title, the hint forum, the ambience switch and the help pages, one at a time.
class ViewMenu
{
  public:
    explicit ViewMenu(Context& context) : context_(context) {}

    void view();
    // Closes the menu; every change of view calls it, open or not.
    void hide();
    // Closes the menu at once and hides the menu button.
    void allHide();

    // The menu group while the menu is open.
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    // `white_back`: the curtain through which the game goes back to the title; null until the
    // menu first opens.
    const std::shared_ptr<engine::Button>& returnCurtain() const { return curtain_; }
    const std::shared_ptr<engine::WebView>& forumView() const { return forumView_; }

  private:
    enum class Function
    {
        None,
        Title,
        Forum,
        Ambience,
        Help
    };
    std::shared_ptr<engine::Button> menuButton(const char* image, const char* pressed, double y,
                                               bool onClickChannel, void (ViewMenu::*action)());
    void click(bool onClickChannel);
    void openOnly(Function f);
    void enableAll();
    // Takes away what the functions put outside the menu group.
    void closeFunctions();
    void removeGroup();

    void backToTitle();
    void answerBackToTitle(int answer);
    void forum();
    void openForumPage();
    void ambience();
    void help();

    Context& context_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Button> buttons_[4];
    std::shared_ptr<engine::Button> curtain_;
    bool forumOpen_ = false;
    std::shared_ptr<engine::WebView> forumView_;
    engine::ObjectPtr forumVeil_, interstitialVeil_, interstitialClose_;
    bool ambienceOpen_ = false;
    engine::ObjectPtr ambiencePanel_, ambienceShade_;
    bool helpOpen_ = false;
    engine::ObjectPtr helpVeil_;
    std::shared_ptr<HelpPages> helpGroup_;
    bool returning_ = false;
};

} // namespace vesk::game
