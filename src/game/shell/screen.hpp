#pragma once

#include "engine/engine.hpp"
#include "engine/sprites.hpp"
#include "game/data/save_store.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vesk::game {

// A rectangle or picture that swallows every touch and tap, also while invisible.
struct CoverOptions
{
    double x = 0, y = 0; // centre
    double w = 0, h = 0;
    std::optional<engine::Color> color;
    double alpha = 1;
    std::string img;
};
engine::ObjectPtr makeCover(const CoverOptions& options);

// A sprite sheet with its frame names.
struct SheetDescription
{
    std::shared_ptr<const engine::ImageSheet> sheet;
    std::map<std::string, int> frameIndex;

    const std::shared_ptr<const engine::ImageSheet>& getSheet() const { return sheet; }
    // 0 for a name the sheet doesn't have.
    int getFrameIndex(const std::string& name) const;
};
// "lib/Spinner/spinnerSprite.png": 16 frames, "loading_001_128128" to "loading_016_128128".
const SheetDescription& spinnerSprite();
// "sprite/spriteKirakira.png": "kiraki_001" to "kiraki_003".
const SheetDescription& spriteKirakira();

// The loading spinner: a 0.6 black cover over the content area and the turning sprite.
class Spinner : public engine::Group
{
  public:
    static std::shared_ptr<Spinner> make(double width = 128, double height = 128);
    void start();
    void stop();

    std::shared_ptr<engine::DisplayObject> cover;
    std::shared_ptr<engine::Sprite> content;
};

// Black bands just outside the content area, over whatever is drawn there.
class Pillars : public engine::Group
{
  public:
    std::shared_ptr<engine::RectShape> top, bottom, left, right;
};
std::shared_ptr<Pillars> setHidePillar();

// A particle definition among the resources; null when it is missing or not JSON.
Json jsonToTable(engine::Storage& storage, engine::Console& console, const std::string& path);

enum class Smoke
{
    ChimneySmoke,
    ChimneySmoke2,
    ChimneySmoke3,
    ChimneySmoke5
};
// A running smoke emitter at its parking place. When its definition can't be read, an empty
// group stands in for it, so that the views can still place and fade it.
engine::ObjectPtr newChimneySmoke(Smoke which, engine::Storage& storage, engine::Console& console);

// Swallows the back key so that it never leaves the game; other keys pass.
void installHardKeyListener(engine::Engine& engine, engine::Guard owner);

// Kept for completeness; nothing in the game uses them.
std::shared_ptr<engine::Sprite> makeKirakiraSprite(double time);
engine::ObjectPtr setScreenCutter(double x, double y, double w, double h, engine::Color color);
std::shared_ptr<engine::Group> setSpinnerGroup();
inline void setAlert() {}

} // namespace vesk::game
