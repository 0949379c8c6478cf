#include "key_close_up.hpp"

#include <algorithm>

namespace vesk::game {

void KeyCloseUp::background()
{
    picture(hole_.background);
}

void KeyCloseUp::build()
{
    background();
    // Shown by the steps and the fades directly, so no condition of the frame fights a fade.
    for (const KeyHole::Still* s : {&hole_.inserted, &hole_.turned})
        pictures_.push_back(picture(s->path, s->rect).alpha(0));
    for (const KeyHole::Still& s : hole_.further)
        pictures_.push_back(picture(s.path, s.rect).alpha(0));
    overKeys();

    area(hole_.keyhole).liveWhile([this] { return step_ == Step::Empty; }).wants(hole_.key, [this] {
        insertKey();
    });
    area(hole_.turn).liveWhile([this] { return step_ == Step::Inserted; }).onRelease([this] { turnKey(); });
    area({0, 0, ctx.W, ctx.H}).liveWhile([this] { return step_ == Step::Turned; }).onRelease([this] {
        go(hole_.parent);
    });
    backArrow(hole_.parent);
}

void KeyCloseUp::insertKey()
{
    play(*hole_.insertSound.sound, hole_.insertSound.channel);
    ctx.viewGroup.hide();
    ctx.itemPanelHandler.hide();
    pictures_[0].alpha(1);
    step_ = Step::Inserted;
}

void KeyCloseUp::turnKey()
{
    shortLock();
    play(*hole_.turnSound.sound, hole_.turnSound.channel);
    pictures_[0].alpha(0);
    pictures_[1].alpha(1);
    // The panel wrote the record as the lock closed it; these reach the file at the next change.
    record().state(hole_.key) = 0;
    record().*hole_.flag = 1;
    step_ = Step::Turning;

    const auto endOf = [](const KeyHole::Fade& f) { return f.delayMs + f.ms; };
    const auto last =
        std::max_element(hole_.fades.begin(), hole_.fades.end(),
                         [&endOf](const auto& a, const auto& b) { return endOf(a) < endOf(b); });
    const auto done = [this] {
        shortUnlock();
        step_ = Step::Turned;
    };
    for (auto f = hole_.fades.begin(); f != hole_.fades.end(); ++f)
        fade(pictures_[f->picture].ptr(), f->alpha, f->ms, f->delayMs, engine::Easing::Linear,
             f == last ? std::function<void()>(done) : nullptr);
    if (hole_.fades.empty())
        after(0, done);
}

} // namespace vesk::game
