#pragma once

// The soak tools' command lines: "--name value" pairs and nothing else.
#include <functional>
#include <map>
#include <string>

namespace vesk::soak {

using OptionSetters = std::map<std::string, std::function<void(const std::string& value)>>;

// Hands each value to its option's setter, which throws on a value it can't take. Returns what
// is wrong with the command line, or nothing.
inline std::string readOptions(int argc, char** argv, const OptionSetters& setters)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto setter = setters.find(arg);
        if (setter == setters.end())
            return "unknown option " + arg;
        if (i + 1 >= argc)
            return arg + " needs a value";
        try {
            setter->second(argv[++i]);
        } catch (const std::exception&) {
            return "bad value for " + arg;
        }
    }
    return {};
}

} // namespace vesk::soak
