#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vesk::platform {

// What one fetch from the network may cost.
struct WebLimits
{
    long timeoutMs = 10000;
    std::size_t maxBytes = std::size_t{2} * 1024 * 1024;
    long maxRedirects = 5;
};

// One address being fetched. The loader's thread fills it in; the game's thread reads it once
// `done()` is true and may give it up at any moment with `cancel()`.
class Fetch
{
  public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    // Valid once done.
    bool ok = false;
    std::string body;
    std::string finalUrl; // after redirects
    std::string type;     // the Content-Type the server gave, if any
    std::string error;

  private:
    friend class WebLoader;
    explicit Fetch(std::string url) : url_(std::move(url)) {}
    void finish() { done_.store(true, std::memory_order_release); }
    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
};

// Fetches http and https addresses on a thread of its own, all at once, each within the limits.
// Certificates are verified and redirects lead only to http or https.
class WebLoader
{
  public:
    explicit WebLoader(WebLimits limits = {});
    ~WebLoader();
    WebLoader(const WebLoader&) = delete;
    WebLoader& operator=(const WebLoader&) = delete;

    // Any other scheme fails at once.
    std::shared_ptr<Fetch> fetch(const std::string& url);
    const WebLimits& limits() const { return limits_; }

  private:
    struct Transfer;
    void run();
    WebLimits limits_;
    void* multi_ = nullptr; // CURLM
    std::mutex mutex_;
    std::vector<std::shared_ptr<Fetch>> incoming_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace vesk::platform
