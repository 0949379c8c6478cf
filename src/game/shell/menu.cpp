#include "menu.hpp"

#include "game/context.hpp"

namespace vesk::game {

void ViewMenu::view()
{
    context_.isViewMunu = true;
}

void ViewMenu::hide()
{
    context_.isViewMunu = false;
}

void ViewMenu::allHide()
{
    context_.isViewMunu = false;
    if (context_.backToOpeningButton)
        context_.backToOpeningButton->setAlpha(0);
}

} // namespace vesk::game
