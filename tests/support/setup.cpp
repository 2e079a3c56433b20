/*
 * Turns the header comments of a script into a GameSetup, and a setup into such comments. Lines
 * are picked by their prefix wherever they stand in the script, and hearing has no line of its
 * own.
 */
#include "support/setup.h"

#include <fmt/core.h>

#include <sstream>

namespace tesk {
namespace {

std::string linesAfter(const std::string& prefix, const std::string& script)
{
    // The lines "# save: {"item":" and "# save: [11]}" become one text with a line break inside,
    // which JSON takes as mere space.
    std::string joined;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(prefix))
            joined += line.substr(prefix.size()) + "\n";
    return joined;
}

std::string escaped(const std::string& bytes)
{
    std::string text;
    // The percent sign is escaped too, so that each one in the result starts an escape: "5%"
    // becomes "5%25". The byte is unsigned because isprint is undefined for negative values.
    for (const unsigned char byte : bytes)
        text += std::isprint(byte) && byte != '%' ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    return text;
}

std::string unescaped(const std::string& text)
{
    std::string bytes;
    // An escape is three characters for one byte, so "a%00b" gives three bytes with a zero in the
    // middle.
    for (std::size_t i = 0; i < text.size(); i += text[i] == '%' ? 3 : 1)
        bytes += text[i] == '%' ? char(std::stoi(text.substr(i + 1, 2), nullptr, 16)) : text[i];
    return bytes;
}

std::map<std::string, std::string> filesIn(const std::string& script)
{
    std::map<std::string, std::string> files;
    std::istringstream lines(linesAfter("# file:", script));
    // The name ends at the first space. The erase drops just that space, so content that begins
    // with one keeps its own.
    for (std::string name, text; lines >> name && std::getline(lines, text);)
        files[name] = unescaped(text.erase(0, 1));
    return files;
}

} // namespace

GameSetup GameSetup::fromHeader(const std::string& script)
{
    return {.options = linesAfter("# options:", script),
            .save = linesAfter("# save:", script),
            .setting = linesAfter("# setting:", script),
            .files = filesIn(script)};
}

std::string GameSetup::header() const
{
    std::string lines;
    for (const auto& [key, text] : {std::pair{"options", options}, {"save", save}, {"setting", setting}})
        if (!text.empty())
            lines += fmt::format("# {}: {}\n", key, text);
    for (const auto& [name, bytes] : files)
        lines += fmt::format("# file: {} {}\n", name, escaped(bytes));
    return lines;
}

} // namespace tesk
