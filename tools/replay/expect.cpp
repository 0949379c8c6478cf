#include "expect.hpp"

#include <stdexcept>

namespace vesk::replay {

using nlohmann::json;

namespace {

struct Step
{
    std::string key;
    bool filter = false;
    std::string filterKey;
    json filterValue;
};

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
            const auto end = path.find(']', i);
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
    if (used != key.size())
        return nullptr;
    const long size = static_cast<long>(node.size());
    if (n < 0)
        n += size;
    return n >= 0 && n < size ? node.at(static_cast<std::size_t>(n)) : json(nullptr);
}

} // namespace

json scriptValue(const std::string& text)
{
    const json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() ? json(text) : parsed;
}

json lookUp(const json& state, const std::string& path)
{
    json node = state;
    for (const Step& step : parse(path)) {
        if (!step.filter) {
            node = index(node, step.key);
            continue;
        }
        json found = nullptr;
        if (node.is_array())
            for (const json& element : node) {
                const json value = step.filterKey.empty() ? element : index(element, step.filterKey);
                if (value == step.filterValue) {
                    found = element;
                    break;
                }
            }
        node = found;
    }
    return node;
}

void expect(const json& state, const std::string& path, const std::string& value)
{
    const json want = scriptValue(value);
    const json have = lookUp(state, path);
    if (have != want)
        throw std::runtime_error("expected " + path + " to be " + want.dump() + ", the state has " +
                                 have.dump());
}

} // namespace vesk::replay
