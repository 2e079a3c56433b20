// tesk-bench: how fast and how lean the game is on the real renderer, beside a bare SDL loop.
//
//   tesk-bench [SCENE_CHANGES]      it needs a display of at least 1440 x 960; tools/run-bench brings its own
#include "bench/measures.h"
#include "desktop/options.h"
#include "desktop/run_main.h"
#include "engine/time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesk::bench {
namespace {

using Times = std::vector<double>;

// Adds the process's `peak` memory, in megabytes, to what the measurement gives.
Json inOwnProcess(const std::function<Json()>& measure)
{
    std::FILE* file = std::tmpfile();
    std::fflush(stdout);
    if (fork() == 0) {
        std::fputs(measure().dump().c_str(), file);
        std::fflush(file);
        _exit(EXIT_SUCCESS);
    }
    rusage usage{};
    wait3(nullptr, 0, &usage);
    std::rewind(file);
    Json result = Json::parse(file);
    std::fclose(file);
    result["peak"] = double(usage.ru_maxrss) * 1024 / 1e6;
    return result;
}

double quantile(Times times, double share)
{
    std::ranges::sort(times);
    return times.at(std::size_t(share * double(times.size() - 1)));
}

void printTimes(const std::string& label, const Times& times)
{
    fmt::print("  {:<48}{:>6}{:>9.1f}{:>9.1f}{:>9.1f}\n", label, times.size(), quantile(times, 0.5),
               quantile(times, 0.95), quantile(times, 1));
}

void printHeading(const char* title)
{
    fmt::print("\n{:<50}{:>6}{:>9}{:>9}{:>9}\n", title, "count", "median", "95 %", "worst");
}

Times timesOf(const Json& measured)
{
    Times times;
    for (const Json& one : measured)
        times.push_back(one["ms"]);
    return times;
}

// Where the time of a frame or a move went, and what it did besides drawing what was ready.
void printWork(const Json& measured)
{
    const auto number = [&](const char* key) { return measured.value(key, 0.0); };
    const double screenPixels = double(Options::usualSize.width) * Options::usualSize.height;
    std::string line;
    if (measured.contains("into"))
        line = fmt::format("{:.1f} s in: ", measured["into"].get<double>() / 1000);
    line +=
        fmt::format("game {:.1f}, list {:.1f}, draw {:.1f}, shown {:.1f} ms; {} items, {} quads over {:.1f} "
                    "screens",
                    number("game"), number("list"), number("draw"), number("shown"), number("items"),
                    number("quads"), number("pixelsCovered") / screenPixels);
    const auto add = [&](const char* key, const char* what) {
        if (const double count = number(key); count != 0)
            line += fmt::format(", {} {}", count, what);
    };
    if (const double waited = number("decodesWaitedFor"); waited != 0)
        line += fmt::format(", {} decodes waited for ({:.1f} ms)", waited, number("msWaited"));
    add("decodesAhead", "decoded ahead");
    add("rereads", "pictures read again");
    add("halvings", "halvings");
    if (const double uploads = number("uploads"); uploads != 0)
        line += fmt::format(", {} uploads ({:.1f} MB)", uploads, number("uploadBytes") / 1e6);
    add("texts", "texts laid out");
    add("shapes", "shapes");
    add("maskedPieces", "masked pieces");
    add("evictions", "evictions");
    fmt::print("        {}\n", line);
    for (const Json& file : measured.value("stalls", Json::array())) {
        const std::string path = file;
        const auto resource = path.find("img/");
        fmt::print("          waited for {}\n", path.substr(resource == std::string::npos ? 0 : resource));
    }
}

// The scenes, or moves, that do worst at that quantile, each with its worst.
void printSlowest(const std::map<std::string, Json>& byName, double share)
{
    constexpr std::size_t rows = 8;
    std::vector<std::pair<std::string, Json>> ranked(byName.begin(), byName.end());
    std::ranges::sort(ranked, std::greater(),
                      [&](const auto& row) { return quantile(timesOf(row.second), share); });
    ranked.resize(std::min(rows, ranked.size()));
    for (const auto& [name, measured] : ranked) {
        printTimes("  " + name, timesOf(measured));
        printWork(
            *std::ranges::max_element(measured, {}, [](const Json& one) { return one["ms"].get<double>(); }));
    }
}

void run(const std::vector<std::string>& arguments)
{
    // Started with the game's options, as `launchTime` does, this program is the bare launch.
    if (!arguments.empty() && arguments[0] == "--size")
        return bareLaunch();

    const int sceneChanges = arguments.empty() ? 10'000 : std::stoi(arguments[0]);
    const Json game = inOwnProcess([] { return playThrough(TESK_WHOLE_GAME); });
    const Json bare = inOwnProcess([&] { return bareLoop(game["moves"]); });

    std::map<std::string, Json> movesByName, framesByScene;
    for (const Json& move : game["moves"])
        movesByName[move["name"]].push_back(move);
    printHeading("Tap to the next scene, ms");
    printTimes("bare SDL loop", bare["ms"]);
    printTimes("Tesk", timesOf(game["moves"]));
    printSlowest(movesByName, 1);

    Times frames;
    for (const auto& [scene, measured] : game["frames"].items()) {
        framesByScene[scene] = measured;
        std::ranges::copy(timesOf(measured), std::back_inserter(frames));
    }
    printHeading("A frame of animation, ms");
    printTimes("all", frames);
    const auto late = std::ranges::count_if(frames, [](double ms) { return ms > double(frameTime.count()); });
    fmt::print("  {:<48}{:>6}\n", fmt::format("longer than a frame, {} ms", frameTime.count()), late);
    printSlowest(framesByScene, 1);

    printHeading("Launch to the splash, ms");
    printTimes("bare SDL", launchTime("/proc/self/exe")["ms"]);
    printTimes("Tesk", launchTime(TESK_PROGRAM)["ms"]);

    const Json idle = idleCost(TESK_PROGRAM);
    fmt::print("\nThe still title: {:.2f} % of a core, {} wake-ups in 10 s\n", idle["percent"].get<double>(),
               idle["wakeUps"].get<long>());
    fmt::print("Peak memory: {:.0f} MB, the bare loop {:.0f} MB\n", game["peak"].get<double>(),
               bare["peak"].get<double>());
    const Json& highest = game["highest"];
    fmt::print("  resident at most {:.0f} MB, {:.1f} s into {}, with {:.0f} MB in the texture cache\n",
               highest["mb"].get<double>(), highest["into"].get<double>() / 1000,
               highest["scene"].get<std::string>(), highest["textureMb"].get<double>());
    const Json toured = inOwnProcess([&] { return tour(sceneChanges); });
    fmt::print("Memory after {} scene changes: {:.0f} MB, after {}: {:.0f} MB\n", sceneChanges / 10,
               toured["early"].get<double>(), sceneChanges, toured["late"].get<double>());
}

} // namespace
} // namespace tesk::bench

int main(int argc, char** argv)
{
    return tesk::runMain(argc, argv, tesk::bench::run);
}
