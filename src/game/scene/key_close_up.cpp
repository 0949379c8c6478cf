/*
 * Walks a key close-up one way through Empty, Inserted, Turning and Done. The conditions that
 * build() hands to its pictures and areas read stage_ when called, so a new stage switches them
 * without a rebuild. None of the three areas is live in Turning; the fade's callback moves on to
 * Done.
 */
#include "key_close_up.hpp"

namespace vesk::game {

void KeyCloseUp::background()
{
    picture(spec_.background);
}

void KeyCloseUp::build()
{
    background();
    picture(spec_.inserted, spec_.insertedRect).showWhile([this] { return stage_ == Stage::Inserted; });
    turnedKey_ = picture(spec_.turned, spec_.turnedRect);
    turnedKey_.alpha(0);
    overKey();

    const auto is = [this](Stage s) { return [this, s] { return stage_ == s; }; };
    area(spec_.keyhole).liveWhile(is(Stage::Empty)).wants(spec_.key, [this] { insertKey(); });
    area(spec_.turnArea).liveWhile(is(Stage::Inserted)).onRelease([this] { turnKey(); });
    area({0, 0, ctx.W, ctx.H}).liveWhile(is(Stage::Done)).onRelease([this] { go(spec_.parent); });
    backArrow(spec_.parent);
}

void KeyCloseUp::insertKey()
{
    play(sounds.*spec_.insertSound, spec_.insertChannel);
    stage_ = Stage::Inserted;
    ctx.viewGroup.hide();
    ctx.itemPanelHandler.hide();
}

void KeyCloseUp::turnKey()
{
    shortLock();
    play(sounds.*spec_.turnSound, spec_.turnChannel);
    // Written before the fade, so the unlocking does not depend on the animation reaching its end.
    record().*spec_.flag = 1;
    record().state(spec_.key) = 0;
    stage_ = Stage::Turning;
    turnedKey_.alpha(1);
    fade(turnedKey_.ptr(), 0, 150, 400, engine::Easing::Linear, [this] {
        shortUnlock();
        stage_ = Stage::Done;
    });
}

} // namespace vesk::game
