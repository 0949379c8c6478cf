/*
 * Downloads web addresses with libcurl's multi interface on a single background thread. A call to
 * fetch queues a shared Fetch under the mutex and wakes the thread; run gives it a Transfer,
 * drives the transfers side by side and moves the outcome into the Fetch. The mutex covers just
 * the queue and the stop flag. Results cross threads through the Fetch's done flag, so its fields
 * must be complete before that flag is set.
 */
#include "loader.hpp"

#include <algorithm>
#include <curl/curl.h>

namespace vesk::platform {

namespace {

bool networkScheme(const std::string& url)
{
    const auto colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

} // namespace

// Curl keeps raw pointers to this object, so it lives on the heap and keeps its address while the
// list of active transfers grows. A null easy handle marks it as finished.
struct WebLoader::Transfer
{
    std::shared_ptr<Fetch> fetch;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;

    // Returning fewer bytes than were offered makes curl fail the transfer. Counting here enforces
    // the limit even when the server announces no length; a body of exactly maxBytes still passes.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        if (t.fetch->cancelled())
            return 0;
        if (t.body.size() + n > t.maxBytes) {
            t.tooLarge = true;
            return 0;
        }
        t.body.append(data, n);
        return n;
    }
};

WebLoader::WebLoader(WebLimits limits) : limits_(limits)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The multi handle must exist before the thread starts, because run reads it first.
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

WebLoader::~WebLoader()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Cuts short the wait in run so that it sees the flag soon. The handle may be freed only after
    // the join, since the thread uses it until it returns.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<Fetch> WebLoader::fetch(const std::string& url)
{
    // The constructor is private to this friend, so std::make_shared could not call it.
    auto f = std::shared_ptr<Fetch>(new Fetch(url));
    if (!networkScheme(url)) {
        f->error = "not a web address: " + url;
        f->finish();
        return f;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(f);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return f;
}

void WebLoader::run()
{
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;

    // Takes the handle out of the multi before freeing it. Address and type point into curl's own
    // memory, so they are copied before the cleanup, and the Fetch is marked done last.
    const auto finish = [&](Transfer& t, CURLcode code) {
        curl_multi_remove_handle(multi, t.easy);
        Fetch& f = *t.fetch;
        if (code == CURLE_OK) {
            f.ok = true;
            f.body = std::move(t.body);
            char* effective = nullptr;
            curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
            f.finalUrl = effective ? effective : f.url_;
            char* type = nullptr;
            curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type);
            f.type = type ? type : "";
        } else {
            // A refusal by write reaches here as a general write error, so tooLarge tells the
            // cause. The default limit reads "over 2048 KB".
            f.error = t.tooLarge || code == CURLE_FILESIZE_EXCEEDED
                          ? "too large, over " + std::to_string(t.maxBytes / 1024) + " KB"
                          : curl_easy_strerror(code);
        }
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        f.finish();
    };

    for (;;) {
        std::vector<std::shared_ptr<Fetch>> added;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            // Swapping keeps the lock short: the transfers are set up without holding up callers
            // of fetch.
            added.swap(incoming_);
        }
        for (auto& f : added) {
            auto t = std::make_unique<Transfer>();
            t->fetch = f;
            t->maxBytes = limits_.maxBytes;
            t->easy = curl_easy_init();
            CURL* e = t->easy;
            curl_easy_setopt(e, CURLOPT_URL, f->url_.c_str());
            curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.maxRedirects);
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            // Makes a status of 400 or above an error, so an error page is not delivered as the
            // body.
            curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
            curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
            curl_easy_setopt(e, CURLOPT_USERAGENT, "Vesk");
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
            // Leads from a finished handle back to its Transfer in the message loop below.
            curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
            curl_multi_add_handle(multi, e);
            active.push_back(std::move(t));
        }
        for (auto& t : active)
            if (t->easy && t->fetch->cancelled())
                finish(*t, CURLE_ABORTED_BY_CALLBACK);

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is passed by value, as curl's message is no longer valid once finish
            // removes the handle.
            if (t && t->easy)
                finish(*t, msg->data.result);
        }
        std::erase_if(active, [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; });
        // Wakes early for new work; a cancel is noticed within the wait.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // Transfers still under way at shutdown end with an error, so their holders see them done.
    for (auto& t : active)
        if (t->easy)
            finish(*t, CURLE_ABORTED_BY_CALLBACK);
}

} // namespace vesk::platform
