/*
 * Decides which addresses may leave the game and opens them in the system or in a web view. A
 * setting becomes a request through pageOf, which only sorts it into web address or resource page.
 * The checks come later: systemAddress builds the full address for openOutside, and followable
 * answers for links met inside the forum view. Both rest on webAddress and ownPage, so a change to
 * either of those affects both routes.
 */
#include "links.hpp"

#include "game/context.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vesk::game {

namespace {

// The character is taken as unsigned because tolower is undefined for negative values other than
// EOF.
std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// No spaces, no control characters: an address is one word, whoever reads it next.
bool plain(std::string_view s)
{
    return !s.empty() &&
           std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool webAddress(std::string_view s)
{
    const auto colon = s.find("://");
    if (colon == std::string_view::npos || !plain(s))
        return false;
    const std::string scheme = lower(s.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return false;
    const std::string_view rest = s.substr(colon + 3);
    // The host runs up to the first slash, question mark or hash, or to the end if there is none.
    // It is refused when empty, when it contains an @ or when it starts with a hyphen.
    const auto hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.find('@') == std::string_view::npos && host[0] != '-';
}

// The page's path without its query or fragment, when it is one of the game's own pages.
std::optional<std::string> ownPage(std::string_view s, const engine::Storage& storage)
{
    if (!plain(s) || s.find("://") != std::string_view::npos || s.find('\\') != std::string_view::npos)
        return std::nullopt;
    const std::string path(s.substr(0, s.find_first_of("?#")));
    const auto normal = std::filesystem::path(path).lexically_normal();
    if (normal.is_absolute() || normal.empty() || *normal.begin() != "html" ||
        normal.generic_string() != path)
        return std::nullopt;
    if (!storage.resourceExists(path) || storage.resourcePath(path).empty())
        return std::nullopt;
    return path;
}

// Bytes outside the listed set become a percent sign and two hex digits: a space, 0x20, gives %20.
// A hash or question mark in a folder name therefore can't be taken for the start of a fragment or
// query.
std::string fileAddress(const std::string& absolutePath)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The query has to go before the fragment: a.html?x=1#t with b=2 becomes a.html?x=1&b=2#t. Without
// a query of its own the address gets a question mark instead.
std::string withQuery(std::string address, std::string_view query)
{
    if (query.empty())
        return address;
    const auto hash = address.find('#');
    const std::string fragment = hash == std::string::npos ? "" : address.substr(hash);
    address = address.substr(0, hash);
    address += address.find('?') == std::string::npos ? '?' : '&';
    return address + std::string(query) + fragment;
}

} // namespace

const Addresses& builtAddresses()
{
    static const Addresses addresses{VESK_PROMOTION_URL, VESK_REVIEW_URL, VESK_FORUM_URL, VESK_SELF_AD_URL};
    return addresses;
}

engine::UrlRequest pageOf(std::string_view setting)
{
    const bool web = setting.find("://") != std::string_view::npos;
    return {std::string(setting), !web};
}

std::optional<std::string> systemAddress(const engine::UrlRequest& link, const engine::Storage& storage,
                                         std::string_view query)
{
    // An empty query means nothing to add, but one with a space or control character refuses the
    // whole link.
    if (!plain(query) && !query.empty())
        return std::nullopt;
    if (!link.resource)
        return webAddress(link.url) ? std::optional(withQuery(link.url, query)) : std::nullopt;
    const auto page = ownPage(link.url, storage);
    if (!page)
        return std::nullopt;
    // The page is an exact prefix of the link, so its length marks where the rest begins:
    // html/a.html?x=1 leaves ?x=1. The rest is added after the encoding, which would otherwise
    // escape its question mark.
    const std::string rest = link.url.substr(page->size()); // its own query and fragment
    return withQuery(fileAddress(std::filesystem::absolute(storage.resourcePath(*page)).string()) + rest,
                     query);
}

bool followable(const engine::UrlRequest& link, const engine::Storage& storage)
{
    return link.resource ? ownPage(link.url, storage).has_value() : webAddress(link.url);
}

// True says only that the address was passed on; whether the system opened it is not checked.
bool openOutside(Context& ctx, const engine::UrlRequest& link, std::string_view query)
{
    const auto address = systemAddress(link, ctx.engine.storage(), query);
    if (!address) {
        ctx.engine.console().line("Refused to open \"" + link.url +
                                  "\": not a web address or a page of the game");
        return false;
    }
    ctx.engine.system().openAddress(*address);
    return true;
}

std::shared_ptr<engine::WebView> openForum(Context& ctx, engine::Rect frame)
{
    auto view = ctx.engine.webViews().create(frame);
    // Returning false lets the view follow the link and true stops it. The handler is set before
    // the first request, so it is in place when loading begins.
    view->onUrlRequest([&ctx](const engine::UrlRequest& link) {
        if (followable(link, ctx.engine.storage()))
            return false;
        ctx.engine.console().line("Refused to follow \"" + link.url +
                                  "\": not a web address or a page of the game");
        return true;
    });
    const engine::UrlRequest page = pageOf(builtAddresses().forum);
    view->request(page.url, page.resource);
    return view;
}

} // namespace vesk::game
