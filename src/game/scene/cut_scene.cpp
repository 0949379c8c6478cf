#include "cut_scene.hpp"

namespace vesk::game {

void CutScene::finish()
{
    if (finishing_)
        return; // the next view is entered once
    finishing_ = true;
    after(wait_, [this] {
        unlock(); // a cut-scene has no arrows: the blocker goes back and the two buttons come back
        go(next_);
    });
}

} // namespace vesk::game
