/*
 * Makes the covers, spinners, black bands and smoke that lie over or around the views, and holds
 * the loaders they need. The sheet descriptions are built once on first use and shared by the
 * sprites made from them. Smoke reads its definition through jsonToTable() and falls back to an
 * empty group. The makers return their objects without inserting them, so the caller decides where
 * they go in the stack.
 */
#include "screen.hpp"

#include "engine/particles.hpp"
#include "game/data/settings.hpp"

#include <cstdio>
#include <utility>

namespace vesk::game {

using namespace engine;

namespace {

constexpr Color black{0, 0, 0, 1};

// Returning true marks the event as handled, so it goes no further. The auto parameter lets one
// function serve both touches and taps.
bool swallow(const auto&)
{
    return true;
}

SheetDescription describe(std::string path, Point size, std::vector<Rect> frames,
                          const std::vector<std::string>& names)
{
    SheetDescription d;
    // Frames count from 1, which leaves 0 free for an unknown name in getFrameIndex(). The names
    // must come in the order of the frames, since they are matched by position alone.
    for (std::size_t i = 0; i < names.size(); ++i)
        d.frameIndex[names[i]] = static_cast<int>(i + 1);
    d.sheet = std::make_shared<const ImageSheet>(ImageSheet{std::move(path), size, std::move(frames)});
    return d;
}

// Sixteen frames in 1600 ms give 100 ms each. The sprite stands still until the caller plays it.
std::shared_ptr<Sprite> spinnerAnimation(double width, double height)
{
    SpriteSequence turn{"loading", {}, 1600, 0, SpriteSequence::Direction::Forward};
    for (int k = 1; k <= 16; ++k)
        turn.frames.push_back(k);
    auto sprite = std::make_shared<Sprite>(spinnerSprite().getSheet(), std::vector{turn});
    sprite->setSize(width, height);
    return sprite;
}

// Places the rectangle by its top-left corner, unlike makeCover(), which takes the centre.
std::shared_ptr<RectShape> blackRect(Group& parent, Rect r)
{
    auto rect = parent.add<RectShape>(r.w, r.h, black);
    rect->setAnchor(0, 0);
    rect->setPosition(r.x, r.y);
    return rect;
}

} // namespace

ObjectPtr makeCover(const CoverOptions& o)
{
    ObjectPtr cover;
    if (o.color) {
        cover = std::make_shared<RectShape>(o.w, o.h, *o.color);
        cover->setAlpha(o.alpha);
    } else if (!o.img.empty()) {
        cover = std::make_shared<Image>(o.img, o.w, o.h);
        cover->setAlpha(o.alpha);
    } else {
        cover = std::make_shared<RectShape>(o.w, o.h, black);
        cover->setAlpha(0);
    }
    cover->setPosition(o.x, o.y);
    cover->onTouch(swallow<TouchEvent>);
    cover->onTap(swallow<TapEvent>);
    // Without this, a cover at alpha 0 would let touches through to whatever lies below.
    cover->setHitTestable(true);
    return cover;
}

int SheetDescription::getFrameIndex(const std::string& name) const
{
    const auto it = frameIndex.find(name);
    return it == frameIndex.end() ? 0 : it->second;
}

const SheetDescription& spinnerSprite()
{
    static const SheetDescription d = [] {
        std::vector<Rect> frames;
        std::vector<std::string> names;
        // Twelve frames in four rows of three, 130 apart: 128 for the frame and 2 for the gap. Row
        // 1, column 2 is the sixth, at (262, 132). Three more continue the first column and the
        // sixteenth stands beside the first of those, so the pushes must keep this order to match
        // the names.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                frames.push_back({2.0 + 130 * col, 2.0 + 130 * row, 128, 128});
        frames.push_back({2, 522, 128, 128});
        frames.push_back({2, 652, 128, 128});
        frames.push_back({2, 782, 128, 128});
        frames.push_back({132, 522, 128, 128});
        for (int k = 1; k <= 16; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "loading_%03d_128128", k);
            names.emplace_back(name);
        }
        return describe("lib/Spinner/spinnerSprite.png", {512, 1024}, std::move(frames), names);
    }();
    return d;
}

const SheetDescription& spriteKirakira()
{
    static const SheetDescription d =
        describe("sprite/spriteKirakira.png", {128, 128}, {{2, 2, 50, 50}, {2, 54, 50, 50}, {54, 2, 50, 50}},
                 {"kiraki_001", "kiraki_002", "kiraki_003"});
    return d;
}

std::shared_ptr<Spinner> Spinner::make(double width, double height)
{
    auto spinner = std::make_shared<Spinner>();
    spinner->setPosition(settings::W / 2, settings::H / 2);
    // The group itself stands at the centre of the screen, so a cover centred on (0, 0) inside it
    // fills the content area.
    spinner->cover = makeCover({0, 0, settings::W, settings::H, black, 0.6});
    spinner->insert(spinner->cover);
    spinner->content = spinnerAnimation(width, height);
    spinner->insert(spinner->content);
    spinner->setAlpha(0);
    return spinner;
}

// Coming to the front on each start keeps the spinner above objects inserted since the last one.
// stop() only hides it, so the same spinner can be started again.
void Spinner::start()
{
    setAlpha(1);
    content->play();
    toFront();
}

void Spinner::stop()
{
    // At alpha 0 the group keeps its cover from every touch.
    content->pause();
    setAlpha(0);
}

// Each band is 100 thick and touches the content area without overlapping it; the left one runs
// from x = -100 to 0.
std::shared_ptr<Pillars> setHidePillar()
{
    auto p = std::make_shared<Pillars>();
    p->setName("pillar");
    p->top = blackRect(*p, {0, -100, settings::W, 100});
    p->bottom = blackRect(*p, {0, settings::H, settings::W, 100});
    p->left = blackRect(*p, {-100, 0, 100, settings::H});
    p->right = blackRect(*p, {settings::W, 0, 100, settings::H});
    return p;
}

Json jsonToTable(Storage& storage, Console& console, const std::string& path)
{
    const auto text = storage.readResource(path);
    if (!text) {
        console.missing(path);
        return nullptr;
    }
    // The last argument turns exceptions off: bad text yields a discarded value, which is reported
    // and returned as null.
    Json decoded = Json::parse(*text, nullptr, false);
    if (decoded.is_discarded()) {
        console.line(path + " is not valid JSON");
        return nullptr;
    }
    return decoded;
}

ObjectPtr newChimneySmoke(Smoke which, Storage& storage, Console& console)
{
    struct Kind
    {
        const char* definition;
        const char* texture;
        Point position;
    };
    static constexpr Kind kinds[] = {
        {"particle/chimneySmoke.json", "particle/chimneySmoke.png", {700, -100}},
        {"particle/chimneySmoke2.json", "particle/chimneySmoke2.png", {500, -100}},
        {"particle/chimneySmoke3.json", "particle/chimneySmoke3.png", {500, -100}},
        {"particle/chimneySmoke5.json", "particle/chimneySmoke3.png", {370, 150}},
    };
    // The enum value is the index into kinds, so a new Smoke needs its row at the same position.
    const auto index = static_cast<std::size_t>(which);
    const Kind& kind = kinds[index];
    const Json definition = jsonToTable(storage, console, kind.definition);
    std::shared_ptr<Emitter> emitter =
        definition.is_object() ? Emitter::fromDefinition(definition, 1 + index) : nullptr;
    if (!emitter) {
        auto standIn = std::make_shared<Group>();
        standIn->setPosition(kind.position.x, kind.position.y);
        return standIn;
    }
    emitter->setTexture(kind.texture);
    emitter->setAbsolutePosition(false);
    emitter->setPosition(kind.position.x, kind.position.y);
    emitter->start();
    return emitter;
}

// Handles a back release only after a press seen by this same listener; a release without one is
// passed on. The flag is shared with the listener because it has to outlive this call.
void installHardKeyListener(engine::Engine& engine, Guard owner)
{
    auto backDown = std::make_shared<bool>(false);
    engine.addKeyListener(
        [backDown](const KeyEvent& e) {
            if (e.key != "back")
                return false;
            if (e.phase == KeyEvent::Phase::Down) {
                *backDown = true;
                return true;
            }
            if (!*backDown)
                return false;
            // The game opens no web popup for it to close.
            *backDown = false;
            return true;
        },
        std::move(owner));
}

std::shared_ptr<Sprite> makeKirakiraSprite(double time)
{
    // Its own sheet never shipped; the sparkle sheet has the same three frames.
    const SpriteSequence sparkle{"kirakira", {1, 2, 3}, time, 1, SpriteSequence::Direction::Bounce};
    return std::make_shared<Sprite>(spriteKirakira().getSheet(), std::vector{sparkle});
}

ObjectPtr setScreenCutter(double x, double y, double w, double h, Color color)
{
    // The color's alpha moves to the object: {0, 0, 0, 0.5} becomes an opaque black shape shown at
    // alpha 0.5.
    auto cutter = std::make_shared<RectShape>(w, h, Color{color.r, color.g, color.b, 1});
    cutter->setAnchor(0, 0);
    cutter->setPosition(x, y);
    cutter->setAlpha(color.a);
    cutter->onTouch(swallow<TouchEvent>);
    cutter->onTap(swallow<TapEvent>);
    return cutter;
}

std::shared_ptr<Group> setSpinnerGroup()
{
    auto group = std::make_shared<Group>();
    auto back = blackRect(*group, {0, 0, settings::W, settings::H});
    back->setAlpha(100.0 / 255);
    auto spinner = spinnerAnimation(64, 64);
    spinner->setPosition(settings::W / 2, settings::H / 2);
    spinner->play();
    group->insert(spinner);
    // The sprite is already playing while the group is hidden, so raising the group's alpha is
    // enough to show it.
    group->setAlpha(0);
    return group;
}

} // namespace vesk::game
