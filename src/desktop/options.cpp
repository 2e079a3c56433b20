/*
 * Reads the command line with CLI11 into a copy of the defaults, so an option that is not given
 * keeps its default. The options are bound to that copy by reference and filled in during the
 * parse, where words are also checked and sizes converted.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

namespace tesk {
namespace {

PixelSize parseSize(const std::string& text)
{
    constexpr int smallest = 48;
    constexpr int largest = 8192;
    const auto fits = [](int side) { return side >= smallest && side <= largest; };

    // The end must be reached right after the second number, so "1440x960px" fails, as does
    // "40x960" for its width below 48.
    std::istringstream in(text);
    PixelSize size;
    char times = 0;
    if (!(in >> size.width >> times >> size.height) || !in.eof() || times != 'x' || !fits(size.width) ||
        !fits(size.height))
        throw CLI::ValidationError("--size", "expected a size such as 1440x960");
    return size;
}

template <typename Choice>
void addChoice(CLI::App& app, const std::string& name, Choice& choice, std::map<std::string, Choice> choices,
               const std::string& help)
{
    // `choice` is written during the parse and must live until then, while the map is copied
    // because the parameter is gone by that time. The membership check runs first, so at() finds
    // its word.
    app.add_option_function<std::string>(
           name, [&choice, choices](const std::string& word) { choice = choices.at(word); }, help)
        ->check(CLI::IsMember(choices));
}

} // namespace

std::optional<Options> parseOptions(Program program, std::vector<std::string> arguments, Options defaults)
{
    Options options = std::move(defaults);
    const bool driver = program == Program::driver;
    CLI::App app(driver ? "Plays Tesk from a script, without a window." : "Tesk, a room-escape game.",
                 driver ? "tesk-drive" : "tesk");
    // Applies only to options added after it: of a repeated --seed the last one counts.
    app.option_defaults()->take_last();
    app.add_option("--data-dir", options.dataDir, "Folder for the save and the preferences");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = parseSize(text); }, "Screen size, as WxH");
    app.add_option("--locale", options.locale, "Language and country, as ll_CC");
    addChoice(
        app, "--platform", options.platform,
        {{"desktop", PlatformName::desktop}, {"android", PlatformName::android}, {"ios", PlatformName::ios}},
        "Platform to behave as");
    app.add_option("--model", options.model, "Hardware model to report");
    app.add_flag("--simulator", options.simulator, "Behave as in a development simulator");
    app.add_flag("--offline", options.offline, "Behave as if there were no network");
    addChoice(app, "--adverts", options.adverts, {{"none", AdvertMode::none}, {"sample", AdvertMode::sample}},
              "Adverts to show");
    app.add_option("--seed", options.seed, "Seed of the random generator");
    // Repeated lists add up here, against the default above. Without extra arguments, "--debug fps
    // run.txt" leaves run.txt to be the driver's script.
    app.add_option("--debug", options.debug,
                   "Developer tools, joined by commas: fps, globalChecker, sceneTrace")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->take_all();
    if (driver)
        app.add_option("script", options.script, "File of commands; standard input if there is none");

    // Only the call for help is handled here; mistakes pass on to the caller as exceptions.
    try {
        std::reverse(arguments.begin(), arguments.end()); // CLI11 takes them from the back
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    return options;
}

} // namespace tesk
