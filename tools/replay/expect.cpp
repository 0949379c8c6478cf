/*
 * Tests a script's expectations against a JSON state and throws a runtime_error with the found
 * value or the malformed part when one does not hold. An expectation's words are first split into
 * a path and an optional value; the path becomes a list of steps, which are walked from the
 * state's root, or from a saved document, to one value or a filtered set of elements. The result
 * is then compared, counted or tested for presence. A plain look-up takes the same walk and
 * returns a single value. Nothing is kept between calls, and the state is never changed.
 */
#include "expect.hpp"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vesk::replay {

using nlohmann::json;

namespace {

constexpr const char* documentRoot = "documents/";

// One step of a path: either a key, or a filter such as `[alpha=1]`, where `filter` is true and
// `key` is unused.
struct Step
{
    std::string key;
    bool filter = false;
    std::string filterKey;
    json filterValue;
};

// Where the bracket that opens at `open` closes; brackets and quoted strings inside are skipped,
// so that a filter can hold a JSON list or a text with `]` in it.
std::size_t closing(const std::string& text, std::size_t open)
{
    // In `[tags=["a]"]]` the depth goes to 1, then 2; the quoted `]` is passed over, and the last
    // two bring it to 1 and 0, which ends the search.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The character after a backslash is skipped, so that `\"` does not end the quoted
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

// `pictures[alpha=1].path` gives three steps: key `pictures`, filter alpha = 1, key `path`. Dots
// merely separate, so leading or doubled ones add no step.
std::vector<Step> parse(const std::string& path)
{
    std::vector<Step> steps;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            const auto end = closing(path, i);
            // The first `=` splits the filter, so a value may hold more of them but a key may not.
            // One beyond `end` belongs to a later filter; hence `list[0]` throws, and an element
            // is reached by `list.0`.
            const auto eq = path.find('=', i);
            if (end == std::string::npos || eq == std::string::npos || eq > end)
                throw std::runtime_error("bad filter in path " + path);
            steps.push_back(
                {"", true, path.substr(i + 1, eq - i - 1), scriptValue(path.substr(eq + 1, end - eq - 1))});
            i = end + 1;
            continue;
        }
        const auto end = path.find_first_of(".[", i);
        steps.push_back({path.substr(i, end == std::string::npos ? std::string::npos : end - i)});
        i = end == std::string::npos ? path.size() : end;
    }
    return steps;
}

// Takes one key or array position. A missing key, a bad position and a scalar node all give null
// rather than throwing, so a missing member and a stored null look alike to the callers.
json index(const json& node, const std::string& key)
{
    if (node.is_object())
        return node.contains(key) ? node.at(key) : json(nullptr);
    if (!node.is_array())
        return nullptr;
    std::size_t used = 0;
    long n = 0;
    try {
        n = std::stol(key, &used);
    } catch (const std::exception&) {
        return nullptr;
    }
    // stol stops at the first character it cannot use; without this test `2x` would pass as 2.
    if (used != key.size())
        return nullptr;
    // The size is made signed so that negative positions count from the end: in an array of 3, -1
    // becomes 2, while -4 becomes -1 and gives null.
    const long size = static_cast<long>(node.size());
    if (n < 0)
        n += size;
    return n >= 0 && n < size ? node.at(static_cast<std::size_t>(n)) : json(nullptr);
}

// What a path reaches: one value, or the elements that its last filter kept.
struct Found
{
    json value;
    // Set, even if empty, when the last step was a filter; `value` is then still what stood before
    // filtering and must not be read as the result.
    std::optional<std::vector<json>> kept;

    json first() const { return kept ? (kept->empty() ? json(nullptr) : kept->front()) : value; }
};

Found find(const json& state, const std::string& path, const DocumentReader& documents)
{
    std::vector<Step> steps = parse(path);
    Found found{state, std::nullopt};
    auto step = steps.begin();
    // A document can be named in the first step alone, and replaces the state as the root. Its
    // name ends at the first dot or bracket: `documents/save.coins` reads `save`, then its key
    // `coins`.
    if (step != steps.end() && !step->filter && step->key.starts_with(documentRoot)) {
        if (!documents)
            throw std::runtime_error("no saved documents to read");
        found.value = documents(step->key.substr(std::string(documentRoot).size()));
        ++step;
    }
    for (; step != steps.end(); ++step) {
        if (!step->filter) {
            // A key after a filter goes into the first kept element alone; with none kept, it
            // gives null.
            found.value = index(found.first(), step->key);
            found.kept.reset();
            continue;
        }
        // A filter straight after another narrows what that one kept. On anything but an array
        // `from` stays empty, so nothing is kept and no error is raised.
        std::vector<json> from;
        if (found.kept)
            from = *found.kept;
        else if (found.value.is_array())
            from.assign(found.value.begin(), found.value.end());
        std::vector<json> kept;
        // With no key, as in `[=3]`, the element itself is compared. A filter for null also keeps
        // elements that lack the key.
        for (const json& element : from)
            if ((step->filterKey.empty() ? element : index(element, step->filterKey)) == step->filterValue)
                kept.push_back(element);
        found.kept = std::move(kept);
    }
    return found;
}

std::optional<double> numberText(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so `3px` is no number.
    return *end == '\0' ? std::optional<double>(v) : std::nullopt;
}

// Whether `have` is what a script wrote: a value, or a range LOW..HIGH with both ends in it.
bool agrees(const json& have, const std::string& want, std::string& wanted)
{
    // `1..3` accepts 1, 2.5 and 3. Unless both ends are numbers, as in `a..b`, the text falls
    // through to be compared as a plain value.
    if (const auto dots = want.find(".."); dots != std::string::npos) {
        const auto low = numberText(want.substr(0, dots)), high = numberText(want.substr(dots + 2));
        if (low && high) {
            wanted = "within " + want;
            return have.is_number() && have.get<double>() >= *low && have.get<double>() <= *high;
        }
    }
    const json value = scriptValue(want);
    wanted = value.dump();
    return have == value;
}

// The path at the head of an expectation's words (spaces inside a filter belong to it), and
// the words after it.
std::pair<std::string, std::string> splitPath(const std::string& args)
{
    const auto start = args.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    std::size_t i = start;
    while (i < args.size() && args[i] != ' ' && args[i] != '\t') {
        if (args[i] == '[') {
            const auto end = closing(args, i);
            if (end == std::string::npos)
                throw std::runtime_error("bad filter in path " + args.substr(start));
            // Jumping to the closing bracket keeps `pictures[name=a b] 3` from being cut at the
            // space within the filter.
            i = end;
        }
        ++i;
    }
    std::string rest = args.substr(i);
    rest.erase(0, rest.find_first_not_of(" \t"));
    // If nothing is left, find_last_not_of gives npos, which wraps to 0 when 1 is added, so the
    // erase is harmless.
    rest.erase(rest.find_last_not_of(" \t") + 1);
    return {args.substr(start, i - start), rest};
}

} // namespace

json scriptValue(const std::string& text)
{
    // Parsing without exceptions lets bare words stand as strings: `5` is a number, `"5"` and
    // `hello` are texts.
    const json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() ? json(text) : parsed;
}

json lookUp(const json& state, const std::string& path, const DocumentReader& documents)
{
    return find(state, path, documents).first();
}

bool isExpectation(const std::string& command)
{
    return command == "expect" || command == "expect-some" || command == "expect-none" ||
           command == "expect-count";
}

// Call it with a command that isExpectation accepts; another word would be judged as
// `expect-none`.
void check(const json& state, const std::string& command, const std::string& args,
           const DocumentReader& documents)
{
    const auto [path, value] = splitPath(args);
    const bool takesValue = command == "expect" || command == "expect-count";
    // Equal means wrong either way: a value is needed but absent, or given but not taken.
    if (path.empty() || takesValue == value.empty())
        throw std::runtime_error(command +
                                 (takesValue ? " needs a path and a value" : " needs a path alone"));
    const Found found = find(state, path, documents);
    std::string wanted;
    if (command == "expect") {
        const json have = found.first();
        if (!agrees(have, value, wanted))
            throw std::runtime_error("expected " + path + " to be " + wanted + ", the state has " +
                                     have.dump());
    } else if (command == "expect-count") {
        // A null or missing value counts as 0, while a number, text or boolean throws. The count
        // may be matched against a range, such as `1..3`.
        json count;
        if (found.kept)
            count = found.kept->size();
        else if (found.value.is_array() || found.value.is_object())
            count = found.value.size();
        else if (found.value.is_null())
            count = 0;
        else
            throw std::runtime_error(path + " is " + found.value.dump() + ", which has no count");
        if (!agrees(count, value, wanted))
            throw std::runtime_error("expected " + path + " to count " + wanted + ", the state has " +
                                     count.dump());
    } else {
        // Without a final filter, just null counts as nothing: false, 0 and an empty array are all
        // something.
        const bool some = found.kept ? !found.kept->empty() : !found.value.is_null();
        if (some != (command == "expect-some"))
            throw std::runtime_error(std::string(some ? "expected nothing at " : "expected something at ") +
                                     path + (some ? ", the state has " + found.first().dump() : ""));
    }
}

} // namespace vesk::replay
