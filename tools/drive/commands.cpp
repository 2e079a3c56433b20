// The driver's script language: one command a line, with its arguments separated by spaces.

#include "drive/driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace tesk {
namespace {

class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skipping the spaces first makes the stream notice its end, so trailing blanks do not count
    // as an argument.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    // Reads as much as fits T and leaves the rest: for an int, "3.5" yields 3 and leaves ".5",
    // which `execute` then reports as too many arguments.
    template <typename T>
    T next(const char* what)
    {
        T value{};
        if (!(words_ >> value))
            throw std::runtime_error(fmt::format("expected {}", what));
        return value;
    }

    // Braces evaluate from left to right, so X is read before Y. Arguments in a function call's
    // parentheses would have no such order.
    Vec2 point() { return {next<double>("X and Y"), next<double>("X and Y")}; }

    // Takes all that is left, inner spaces included, and gives an empty string when nothing is
    // left. `atEnd` holds afterwards.
    std::string rest()
    {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream words_;
};

void wait(Driver& driver, Arguments& arguments)
{
    const Ms time(arguments.next<int>("milliseconds"));
    if (time < 0ms)
        throw std::runtime_error("time cannot run backwards");
    driver.wait(time);
}

void shot(Driver& driver, Arguments& arguments)
{
    const auto file = arguments.next<std::string>("a file name");
    const std::string option = arguments.rest();
    // `rest` takes the whole remainder, so "outlines" followed by another word is refused here,
    // before a picture is taken.
    if (!option.empty() && option != "outlines")
        throw std::runtime_error("only \"outlines\" may follow the file name");
    if (!driver.shot(!option.empty()).savePng(file))
        throw std::runtime_error("cannot write the file");
}

void expect(Driver& driver, Arguments& arguments)
{
    const auto pointer = arguments.next<std::string>("a JSON pointer");
    // The value is the whole remainder, so it may contain spaces. If it is absent, parsing the
    // empty text throws, and the command fails like any other.
    const Json expected = Json::parse(arguments.rest());
    if (const Json actual = driver.state(pointer); actual != expected)
        throw std::runtime_error("it is " + actual.dump());
}

void printState(Driver& driver, Arguments&)
{
    // Prints one line for each state. Invalid UTF-8 is replaced, where dump would otherwise throw,
    // and endl flushes so that a program reading through a pipe gets the line at once.
    std::cout << driver.state().dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    // Each printed state thus holds the sounds and URLs since the previous one. `expect` clears
    // nothing.
    driver.forgetEvents();
}

// With the phase as a template parameter, each instance is a plain function that fits the pointer
// type in the command table.
template <TouchPhase phase>
void finger(Driver& driver, Arguments& arguments)
{
    driver.finger(phase, arguments.point());
}

template <SystemEventType type>
void systemEvent(Driver& driver, Arguments&)
{
    driver.desktop().engine.systemEvent(type);
}

const std::map<std::string, void (*)(Driver&, Arguments&)> commands{
    {"tap", [](Driver& driver, Arguments& arguments) { driver.tap(arguments.point()); }},
    {"down", finger<TouchPhase::began>},
    {"move", finger<TouchPhase::moved>},
    {"up", finger<TouchPhase::ended>},
    {"touch", [](Driver& driver, Arguments& arguments) { driver.touch(arguments.rest()); }},
    {"select",
     [](Driver& driver, Arguments& arguments) { driver.select(arguments.next<int>("an item number")); }},
    {"wait", wait},
    {"settle", [](Driver& driver, Arguments&) { driver.settle(); }},
    {"alert",
     [](Driver& driver, Arguments& arguments) { driver.answerAlert(arguments.next<int>("a button")); }},
    {"suspend", systemEvent<SystemEventType::suspend>},
    {"resume", systemEvent<SystemEventType::resume>},
    {"shot", shot},
    {"expect", expect},
    {"state", printState},
};

// Drops the comment and the spaces around the command. A # inside a JSON string starts no comment.
std::string commandIn(const std::string& line)
{
    std::size_t end = 0;
    for (bool quoted = false; end < line.size() && (quoted || line[end] != '#'); ++end) {
        // A backslash inside quotes skips the next character, so an escaped quote does not end the
        // string. If the line ends in such a backslash, `end` passes its size by one, which substr
        // accepts as a length.
        if (line[end] == '"')
            quoted = !quoted;
        else if (line[end] == '\\' && quoted)
            ++end;
    }
    constexpr const char* spaces = " \t\r";
    std::string command = line.substr(0, end);
    // When only spaces remain, find_last_not_of gives npos, and npos + 1 is 0, so everything is
    // erased. Otherwise "  tap 10 20  # go" becomes "tap 10 20".
    command.erase(command.find_last_not_of(spaces) + 1);
    return command.erase(0, command.find_first_not_of(spaces));
}

void execute(Driver& driver, const std::string& line)
{
    Arguments arguments(line);
    const auto command = commands.find(arguments.next<std::string>("a command"));
    if (command == commands.end())
        throw std::runtime_error("no such command");
    command->second(driver, arguments);
    // Only the command knows how many arguments it takes, so this check has to follow it. The
    // command has already acted when this throws.
    if (!arguments.atEnd())
        throw std::runtime_error("too many arguments");
}

} // namespace

void Driver::runScript(std::istream& script, int firstLine)
{
    int number = firstLine;
    for (std::string line; std::getline(script, line); ++number) {
        const std::string command = commandIn(line);
        try {
            if (!command.empty())
                execute(*this, command);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, command, error.what()));
        }
    }
}

void Driver::run(const std::string& script, int firstLine)
{
    std::istringstream lines(script);
    runScript(lines, firstLine);
}

} // namespace tesk
