#pragma once

#include "engine/services.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace vesk::game {

using Json = nlohmann::json;

// A wrong or missing argument to the save store; the message is the store's fixed text.
class SaveStoreError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// `birdBox`: whole JSON files in the documents folder. It keeps nothing between calls.
// Arguments are optional so that a missing one can be told apart and refused with its text.
class BirdBox
{
  public:
    BirdBox(engine::Storage& storage, engine::Console& console) : storage_(storage), console_(console) {}

    // The file's decoded content, or the value at a key path ("a", "a!b", "a!b!c") in it.
    std::optional<Json> getValue(const std::optional<std::string>& fileName,
                                 const std::optional<std::string>& keyPath = std::nullopt) const;
    // Replaces the whole file. A failed write leaves the old file whole, says so on the console
    // and returns false; the game goes on.
    bool setFile(const std::optional<std::string>& fileName, const std::optional<Json>& table);
    // Replaces one value that already exists at a key path and writes the file back.
    void save(const std::optional<std::string>& fileName, const std::optional<std::string>& keyPath,
              const std::optional<Json>& value);

  private:
    std::optional<Json> read(const std::string& fileName) const;
    engine::Storage& storage_;
    engine::Console& console_;
};

} // namespace vesk::game
