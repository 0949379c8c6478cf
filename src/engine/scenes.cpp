/*
 * Switches the game from one scene to the next. go() makes the target from its factory, puts its
 * view in the layer, calls the scenes' handlers in the order exit, create, destroy, enter, and
 * leaves fading to tweens. The scene left moves to leaving_ until collect() frees it, and a change
 * asked for from one of these handlers waits in queued_.
 */
#include "scenes.hpp"

#include "tweens.hpp"

namespace vesk::engine {

bool SceneManager::go(const std::string& name, SceneChange change)
{
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        return false;
    if (changing_) {
        queued_.emplace_back(name, std::move(change));
        return true;
    }
    changing_ = true;

    std::unique_ptr<Scene> old = std::move(current_);
    if (old) {
        // current_ is already empty here, so currentScene() gives null while exit runs.
        old->exit();
        previousName_ = old->name_;
        old->lifetime_.endAll();
    }

    current_ = factory->second();
    current_->name_ = name;
    currentName_ = name;
    Group& view = *current_->view_;
    layer_.insert(current_->view_);
    current_->create(change.params);

    const auto oldView = old ? old->view_ : nullptr;
    if (old) {
        old->destroy();
        leaving_.push_back(std::move(old));
    }

    if (change.effect == SceneEffect::None || change.time <= 0 || !oldView) {
        if (oldView)
            oldView->removeSelf();
        if (change.effect != SceneEffect::None && change.time > 0) {
            view.setAlpha(0);
            tweens_.to(current_->view_, {{{Property::Alpha, 1}}, change.time});
        }
    } else if (change.effect == SceneEffect::CrossFade) {
        view.setAlpha(0);
        tweens_.to(current_->view_, {{{Property::Alpha, 1}}, change.time});
        // The lambda's share of oldView keeps the group alive until the fade is over, even after
        // collect() has freed its scene.
        tweens_.to(oldView, {{{Property::Alpha, 0}}, change.time, 0, Easing::Linear, [oldView] {
                                 oldView->removeSelf();
                             }});
    } else { // through black: out, then in
        view.setAlpha(0);
        tweens_.to(oldView, {{{Property::Alpha, 0}}, change.time / 2, 0, Easing::Linear, [oldView] {
                                 oldView->removeSelf();
                             }});
        // With a time of 600, the old view fades out from 0 to 300 while the new one waits, then
        // the new one fades in from 300 to 600.
        tweens_.to(current_->view_, {{{Property::Alpha, 1}}, change.time / 2, change.time / 2});
    }
    current_->enter();
    changing_ = false;
    if (!queued_.empty()) {
        auto [nextName, nextChange] = std::move(queued_.front());
        queued_.erase(queued_.begin());
        go(nextName, std::move(nextChange));
    }
    return true;
}

void SceneManager::collect()
{
    leaving_.clear();
}

} // namespace vesk::engine
