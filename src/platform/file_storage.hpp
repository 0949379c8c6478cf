#pragma once

#include "engine/services.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vesk::platform {

// The system calls that replacing a document makes. A test swaps one for a failing or short
// one to prove that every step of a write can fail and leave the old document whole.
struct WriteCalls
{
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> sync; // the file's, then the folder's
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;

    static WriteCalls system();
};

// Resources from a read-only folder, documents in a writable one.
class FileStorage : public engine::Storage
{
  public:
    FileStorage(std::filesystem::path resources, std::filesystem::path documents,
                WriteCalls calls = WriteCalls::system());

    std::optional<std::string> readResource(const std::string& path) const override;
    bool resourceExists(const std::string& path) const override;
    std::string resourcePath(const std::string& path) const override;
    std::optional<std::string> readDocument(const std::string& name) const override;
    bool documentExists(const std::string& name) const override;
    bool writeDocument(const std::string& name, const std::string& contents, std::string* error) override;
    bool copyDocument(const std::string& from, const std::string& to, std::string* error) override;

    const std::filesystem::path& resources() const { return resources_; }
    const std::filesystem::path& documents() const { return documents_; }

  private:
    // A relative path inside the folder, or empty when the name would leave it.
    static std::filesystem::path inside(const std::filesystem::path& root, const std::string& name);
    std::filesystem::path resources_;
    std::filesystem::path documents_;
    WriteCalls calls_;
};

// A whole file's bytes, or nothing when it can't be read.
std::optional<std::string> readWhole(const std::filesystem::path& p);

// Where the assets are: beside the executable's build tree, or where the install put them.
std::filesystem::path findResources(const std::filesystem::path& executable);
// The per-user folder for saves.
std::filesystem::path defaultDocuments();

} // namespace vesk::platform
