#pragma once

#include "engine/engine.hpp"
#include "game/data/record.hpp"
#include "game/data/save_store.hpp"
#include "game/data/settings.hpp"
#include "game/data/sounds.hpp"
#include "game/inventory/item_panel.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/screen.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vesk::game {

enum class AdScene
{
    Opening,
    InGame,
    Bbs
};

using ArrowHook = std::function<void(const engine::ButtonEvent&)>;

// The objects that live for the whole run of one game, made by start-up and passed down to
// every module that needs them.
struct Context
{
    explicit Context(engine::Engine& e)
        : engine(e), birdBox(e.storage(), e.console()), itemPanelHandler(*this), viewGroup(*this)
    {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    engine::Engine& engine;
    // The game's own callbacks (start-up's timer, the loading cover's fade) belong to it.
    engine::Lifetime lifetime;

    std::string lang;
    double W = 0;
    double H = 0;
    bool isSE = false;
    bool isBGM = false;
    bool isViewMunu = false;
    AdScene adScene = AdScene::Opening;
    std::vector<std::shared_ptr<engine::WebView>> webAdView;
    std::vector<std::shared_ptr<engine::WebView>> selfWebAdView;
    ChannelList sChannel{};

    BirdBox birdBox;
    ItemPanelHandler itemPanelHandler;
    ViewMenu viewGroup;

    // The message band.
    std::shared_ptr<engine::Text> gameTextZone;
    std::shared_ptr<engine::RectShape> gameTextBack;
    std::shared_ptr<engine::Text> itemText;

    std::shared_ptr<Spinner> spinner;
    engine::ObjectPtr no_click;   // the input blocker
    engine::ObjectPtr nowLoading; // the loading cover; null once the title has removed it
    std::shared_ptr<engine::RectShape> baseBackGround;
    std::shared_ptr<Pillars> pillar;

    std::shared_ptr<engine::Button> backToOpeningButton;
    std::shared_ptr<engine::Button> leftButton;
    ArrowHook leftLsn_in_scene;
    std::shared_ptr<engine::Button> under_b;
    ArrowHook underBtnLsn_in_scene;

    engine::ObjectPtr chimneySmoke, chimneySmoke2, chimneySmoke3, chimneySmoke5;
    std::shared_ptr<engine::Image> no_light_back, light_back, back2;

    Sounds sounds;
    // Counts emitters so that each one gets a seed of its own.
    std::uint64_t emittersMade = 0;

    // The live record once a game is under way, else null.
    std::shared_ptr<Record> liveRecord() const { return itemPanelHandler.record(); }
    // Every named member with its value in text form, for the debug listing.
    std::vector<std::pair<std::string, std::string>> names() const;
};

} // namespace vesk::game
