#pragma once

#include "engine/services.hpp"
#include "engine/webviews.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::game {

struct Context;

// The four outside pages, fixed at build time. Each is a web address or one of the game's own
// pages among the resources, so that every control works without a network.
struct Addresses
{
    std::string promotion; // carries the query below
    std::string review;
    std::string forum;
    std::string selfAd;
};
const Addresses& builtAddresses();
inline constexpr std::string_view promotionQuery = "pcode=vesk_android";

// A setting as a web view or the system takes it: an http or https address, or a resource page.
engine::UrlRequest pageOf(std::string_view setting);

// The one rule for what leaves the game: an http or https address goes as it is; one of the
// game's own pages (a resource under html/ that exists) goes as a file address. Anything else
// gives nothing. `query` is added to what is allowed.
std::optional<std::string> systemAddress(const engine::UrlRequest& link, const engine::Storage& storage,
                                         std::string_view query = {});
// Whether a web view may follow the link itself.
bool followable(const engine::UrlRequest& link, const engine::Storage& storage);

// Hands a link to the system, or refuses it with a console line. True when it was handed over.
bool openOutside(Context& ctx, const engine::UrlRequest& link, std::string_view query = {});

// The hint forum page in a web view of its own. It follows the links that the rule allows
// and refuses the rest.
std::shared_ptr<engine::WebView> openForum(Context& ctx, engine::Rect frame);

} // namespace vesk::game
