/*
 * Lists the context's members as pairs of name and text, in a fixed order, with the sound files at
 * the end. The text is built anew from the current values at every call.
 */
#include "context.hpp"

namespace vesk::game {

namespace {

// The typed pointers of the context convert to ObjectPtr here, so one function serves text,
// shapes, images and buttons. A null pointer gives "nil" and is not dereferenced.
std::string describe(const engine::ObjectPtr& o)
{
    if (!o)
        return "nil";
    return "object alpha " + std::to_string(o->alpha()) + " at " + std::to_string(o->x()) + "," +
           std::to_string(o->y());
}

std::string flag(bool on)
{
    return on ? "on" : "off";
}

} // namespace

std::vector<std::pair<std::string, std::string>> Context::names() const
{
    // Indexed by the number of the AdScene value, so the order must match the enum: Opening is 0
    // and gives "opening", Bbs is 2 and gives "bbs".
    static constexpr const char* adScenes[] = {"opening", "inGame", "bbs"};
    std::string channels;
    // The comma goes in before each number but the first, so 3 and 5 give "3,5".
    for (int c : sChannel)
        channels += (channels.empty() ? "" : ",") + std::to_string(c);

    std::vector<std::pair<std::string, std::string>> out = {
        {"lang", lang},
        {"W", std::to_string(W)},
        {"H", std::to_string(H)},
        {"isSE", flag(isSE)},
        {"isBGM", flag(isBGM)},
        {"isViewMunu", isViewMunu ? "true" : "false"},
        {"adScene", adScenes[static_cast<int>(adScene)]},
        {"webAdView", std::to_string(webAdView.size()) + " views"},
        {"selfWebAdView", std::to_string(selfWebAdView.size()) + " views"},
        {"sChannel", channels},
        {"birdBox", "save store"},
        {"itemPanelHandler", itemPanelHandler.built() ? "panel built" : "no panel"},
        {"viewGroup", "menu"},
        {"gameTextZone", describe(gameTextZone)},
        {"gameTextBack", describe(gameTextBack)},
        {"itemText", describe(itemText)},
        {"spinner", describe(spinner)},
        {"no_click", describe(no_click)},
        {"nowLoading", describe(nowLoading)},
        {"baseBackGround", describe(baseBackGround)},
        {"pillar", describe(pillar)},
        {"backToOpeningButton", describe(backToOpeningButton)},
        {"leftButton", describe(leftButton)},
        {"leftLsn_in_scene", leftLsn_in_scene ? "function" : "nil"},
        {"under_b", describe(under_b)},
        {"underBtnLsn_in_scene", underBtnLsn_in_scene ? "function" : "nil"},
        {"chimneySmoke", describe(chimneySmoke)},
        {"chimneySmoke2", describe(chimneySmoke2)},
        {"chimneySmoke3", describe(chimneySmoke3)},
        {"chimneySmoke5", describe(chimneySmoke5)},
        {"no_light_back", describe(no_light_back)},
        {"light_back", describe(light_back)},
        {"back2", describe(back2)},
    };
    // Each entry pairs a handle with a member pointer into Sounds, so a sound added to
    // soundFiles() shows up here without a change.
    for (const auto& s : soundFiles())
        out.emplace_back(std::string(s.handle), (sounds.*s.member).path);
    return out;
}

} // namespace vesk::game
