/*
 * Turns raw touches into a press that counts only if the same finger begins and lifts on the
 * object, and offers a plain block for input that must go no further.
 */
#include "touch_square.hpp"

#include "engine/stage.hpp"

#include <set>

namespace vesk::game {

using engine::Phase;

void onPress(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> fn)
{
    std::weak_ptr<engine::DisplayObject> weak = object;
    // Shared, so copies of the handler work on one set.
    auto held = std::make_shared<std::set<int>>(); // the fingers that began here
    object->onTouch([weak, held, fn = std::move(fn)](const engine::TouchEvent& e) {
        // This lock also keeps the object alive while fn runs, even if fn removes it from the
        // stage.
        const auto self = weak.lock();
        if (!self)
            return false;
        switch (e.phase) {
        case Phase::Began:
            held->insert(e.id);
            if (engine::Stage* stage = self->stage())
                stage->setFocus(self, e.id);
            return true;
        case Phase::Moved:
            return held->count(e.id) > 0;
        case Phase::Ended:
            // A finger that began elsewhere has no entry, so its release is not consumed here.
            if (held->erase(e.id) == 0)
                return false;
            if (self->containsContentPoint(e.pos))
                fn();
            return true;
        case Phase::Cancelled:
            return held->erase(e.id) > 0;
        }
        return false;
    });
}

void swallowTouches(engine::DisplayObject& object)
{
    object.onTouch([](const engine::TouchEvent&) { return true; });
    object.onTap([](const engine::TapEvent&) { return true; });
}

} // namespace vesk::game
