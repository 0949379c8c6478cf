/*
 * Reads and changes JSON documents in the storage, addressed by a file name and a key path of up
 * to three parts joined by '!'. getValue and save decode the whole document, split the path and
 * step down with entry(), which returns a pointer into the decoded copy. save alters that copy
 * through the pointer and hands all of it to setFile. Missing arguments throw SaveStoreError,
 * while a failed write is told on the console.
 */
#include "save_store.hpp"

#include <cstdlib>
#include <vector>

namespace vesk::game {

namespace {

bool isTable(const Json& v)
{
    return v.is_object() || v.is_array();
}

// At most three parts: only the first two separators split.
std::vector<std::string> splitPath(const std::string& path)
{
    // "a!2!b!c" gives "a", "2" and "b!c". Even an empty path gives one part, so callers may use
    // parts[0] unchecked.
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() < 2) {
        const auto bang = path.find('!', from);
        if (bang == std::string::npos)
            break;
        parts.push_back(path.substr(from, bang - from));
        from = bang + 1;
    }
    parts.push_back(path.substr(from));
    return parts;
}

// The entry of a table at one part of a key path. A part that begins with 1 to 9 is a
// number and addresses a list entry, counted from 1; any other part is a text key.
Json* entry(Json& table, const std::string& part)
{
    if (!part.empty() && part[0] >= '1' && part[0] <= '9') {
        char* end = nullptr;
        const double n = std::strtod(part.c_str(), &end);
        // "2" and "2.0" both give the second entry; "2x" and "2.5" are refused. On an object such
        // a part finds nothing, even if a key of that name exists.
        if (*end != '\0' || !table.is_array() || n != static_cast<double>(static_cast<std::size_t>(n)))
            return nullptr;
        const auto index = static_cast<std::size_t>(n);
        if (index < 1 || index > table.size() || table[index - 1].is_null())
            return nullptr;
        return &table[index - 1];
    }
    if (!table.is_object())
        return nullptr;
    const auto it = table.find(part);
    // A null value counts as absent, so save cannot fill it in.
    return it == table.end() || it->is_null() ? nullptr : &*it;
}

std::string textForm(const std::optional<std::string>& s)
{
    return s ? *s : "nil";
}

std::string textForm(const std::optional<Json>& v)
{
    if (!v)
        return "nil";
    return v->is_string() ? v->get<std::string>() : v->dump();
}

} // namespace

std::optional<Json> BirdBox::read(const std::string& fileName) const
{
    const auto text = storage_.readDocument(fileName);
    if (!text)
        return std::nullopt;
    // With exceptions off, broken text gives a discarded value; that and a plain null are treated
    // like a missing document.
    Json decoded = Json::parse(*text, nullptr, false);
    if (decoded.is_discarded() || decoded.is_null())
        return std::nullopt;
    return decoded;
}

std::optional<Json> BirdBox::getValue(const std::optional<std::string>& fileName,
                                      const std::optional<std::string>& keyPath) const
{
    if (!fileName)
        throw SaveStoreError("birdBox.getValue: No Parameter!!");
    if (!storage_.documentExists(*fileName))
        return std::nullopt;
    auto decoded = read(*fileName);
    if (!keyPath || !decoded)
        return decoded;

    const auto parts = splitPath(*keyPath);
    Json* head = entry(*decoded, parts[0]);
    if (!head)
        return std::nullopt;
    // In {"a":{"b":5}} the path "a!b" gives 5 and "a!z" gives the table at "a", but a third part
    // that is not found, as in "a!b!c", gives nothing. A plain value at the first part is returned
    // whatever follows it.
    if (!isTable(*head) || parts.size() < 2)
        return *head;
    Json* second = entry(*head, parts[1]);
    if (!second)
        return *head;
    if (parts.size() < 3)
        return *second;
    Json* third = isTable(*second) ? entry(*second, parts[2]) : nullptr;
    return third ? std::optional<Json>(*third) : std::nullopt;
}

bool BirdBox::setFile(const std::optional<std::string>& fileName, const std::optional<Json>& table)
{
    if (!fileName || !table)
        throw SaveStoreError("birdBox: No Parameter!!");
    if (!isTable(*table))
        throw SaveStoreError("birdBox: Parameter is no Table data!!");
    std::string reason;
    // A write can succeed and still leave a reason, which is then reported as a remark.
    if (storage_.writeDocument(*fileName, table->dump(), &reason)) {
        if (!reason.empty())
            console_.line("birdBox: " + *fileName + " is saved, but " + reason);
        return true;
    }
    console_.line("birdBox: " + *fileName + " was not written, the old file is kept (" + reason + ")");
    return false;
}

void BirdBox::save(const std::optional<std::string>& fileName, const std::optional<std::string>& keyPath,
                   const std::optional<Json>& value)
{
    if (!fileName || !keyPath || !value)
        throw SaveStoreError("birdBox.save:Error fileName:" + textForm(fileName) + " rawKey " +
                             textForm(keyPath) + " rawValue " + textForm(value));
    if (!storage_.documentExists(*fileName))
        throw SaveStoreError("birdBox.save: " + *fileName + " is not Found!!");
    auto decoded = read(*fileName);
    const auto parts = splitPath(*keyPath);
    Json* head = decoded ? entry(*decoded, parts[0]) : nullptr;
    if (!head)
        throw SaveStoreError("birdBox.save: Key is Nothing!");

    const bool pathHasBang = parts.size() > 1;
    if (pathHasBang && isTable(*head)) {
        Json* second = entry(*head, parts[1]);
        Json* target = second;
        // The third part needs a table to step into; without one the target is null and the save
        // throws before anything is written.
        if (parts.size() > 2)
            target = second && isTable(*second) ? entry(*second, parts[2]) : nullptr;
        if (!target)
            throw SaveStoreError("birdBox.save: element is nil");
        *target = *value;
        setFile(*fileName, *decoded);
        return;
    }
    // Never adds a key, and never puts a plain value where a table was.
    if ((!pathHasBang && !isTable(*head)) || isTable(*value)) {
        *head = *value;
        // Path "a" replaces a plain value by anything, but a table only by a table; path "a!b"
        // over a plain "a" needs a table too. Otherwise nothing is written and nothing is thrown.
        setFile(*fileName, *decoded);
    }
}

} // namespace vesk::game
