#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace vesk::engine {

// The app's files: its read-only resources and its documents folder.
class Storage
{
  public:
    virtual ~Storage() = default;
    virtual std::optional<std::string> readResource(const std::string& path) const = 0;
    virtual bool resourceExists(const std::string& path) const = 0;
    // The real path of a resource, for pages that load their own pictures; empty if none.
    virtual std::string resourcePath(const std::string& path) const = 0;
    virtual std::optional<std::string> readDocument(const std::string& name) const = 0;
    virtual bool documentExists(const std::string& name) const = 0;
    // Replaces a document whole: the old content stays intact unless the new one is complete.
    // Returns false, with the reason in `error`, when it could not be written. A write that
    // succeeded but may not be durable returns true and leaves a warning in `error`.
    virtual bool writeDocument(const std::string& name, const std::string& contents, std::string* error) = 0;
    virtual bool copyDocument(const std::string& from, const std::string& to, std::string* error) = 0;
};

// What the game may ask of the device beyond drawing and sound.
class System
{
  public:
    virtual ~System() = default;
    virtual std::string platformName() const = 0;
    // Hands an address to the device's browser or store.
    virtual void openAddress(const std::string& url) = 0;
    virtual void setIdleTimer(bool enabled) = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;
};

// Diagnostics: plain lines on the console.
class Console
{
  public:
    explicit Console(std::function<void(const std::string&)> sink = {}) : sink_(std::move(sink)) {}
    void line(const std::string& text) const;
    // Reports a missing asset once, by its path.
    void missing(const std::string& path);
    const std::set<std::string>& missingAssets() const { return missing_; }

  private:
    std::function<void(const std::string&)> sink_;
    std::set<std::string> missing_;
};

} // namespace vesk::engine
