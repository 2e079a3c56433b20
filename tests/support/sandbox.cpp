/*
 * Keeps one data folder and at most one running driver on it. A launch ends the old driver, writes
 * the save and files that the setup asks for, and only then starts the new one, which finds them
 * there.
 */
#include "support/sandbox.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>

namespace tesk {

Driver& Sandbox::launch(const GameSetup& setup)
{
    driver_.reset();
    setup_ = setup;

    std::istringstream words(setup.options);
    // Split at white space alone: quotes do not hold words together.
    const std::vector<std::string> arguments{std::istream_iterator<std::string>(words), {}};
    const Options options = parseOptions(Program::game, arguments, {.dataDir = folder_.path()}).value();
    if (!setup.save.empty() || !setup.setting.empty())
        writeSave(setup, options);
    for (const auto& [name, bytes] : setup.files)
        documents_.write(name, bytes);
    return driver_.emplace(options, setup.hearing ? Driver::Hearing::on : Driver::Hearing::off);
}

Driver& Sandbox::relaunch()
{
    driver().run("suspend");
    // The patches and files are left out, since they would replace what the game has just saved.
    return launch({.options = setup_.options, .hearing = setup_.hearing});
}

void Sandbox::run(const std::string& script)
{
    std::istringstream lines(script);
    // Blank lines and comments count too, so a failure names the line as an editor shows it.
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line == "relaunch")
            relaunch();
        else
            driver().run(line, number);
    }
}

// The fresh record comes from a first launch elsewhere, so it is exactly what the game makes.
void Sandbox::writeSave(const GameSetup& setup, Options options)
{
    const TemporaryFolder elsewhere;
    options.dataDir = elsewhere.path();
    // A patch changes only the keys it names, but replaces arrays whole: {"item": [11]} sets the
    // items and leaves the rest of content as it was.
    Json record = Driver(options).state("/record");
    for (const auto& [table, patch] : {std::pair{"content", setup.save}, {"setting", setup.setting}})
        if (!patch.empty())
            record.at(table).merge_patch(Json::parse(patch));
    documents_.write("data", record.dump());
}

} // namespace tesk
