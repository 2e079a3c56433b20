// tesk-bench: how fast and how lean the game is on the real renderer, beside a bare SDL loop.
//
//   tesk-bench [SCENE_CHANGES]      it needs a display of at least 1440 x 960; tools/run-bench brings its own
#include "bench/measures.h"
#include "desktop/run_main.h"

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

// The scenes that do worst at that quantile.
void printSlowest(const std::map<std::string, Times>& byScene, double share)
{
    constexpr std::size_t rows = 8;
    std::vector<std::pair<std::string, Times>> ranked(byScene.begin(), byScene.end());
    std::ranges::sort(ranked, std::greater(), [&](const auto& row) { return quantile(row.second, share); });
    ranked.resize(std::min(rows, ranked.size()));
    for (const auto& [scene, times] : ranked)
        printTimes("  " + scene, times);
}

void run(const std::vector<std::string>& arguments)
{
    // Started with the game's options, as `launchTime` does, this program is the bare launch.
    if (!arguments.empty() && arguments[0] == "--size")
        return bareLaunch();

    const int sceneChanges = arguments.empty() ? 10'000 : std::stoi(arguments[0]);
    const Json game = inOwnProcess([] { return playThrough(TESK_WHOLE_GAME); });
    const Json bare = inOwnProcess([&] { return bareLoop(game["moves"]); });

    Times moves, frames;
    std::map<std::string, Times> byName;
    for (const Json& move : game["moves"]) {
        moves.push_back(move["ms"]);
        byName[move["name"]].push_back(move["ms"]);
    }
    printHeading("Tap to the next scene, ms");
    printTimes("bare SDL loop", bare["ms"]);
    printTimes("Tesk", moves);
    printSlowest(byName, 1);

    for (const Json& times : game["frames"])
        frames.insert(frames.end(), times.begin(), times.end());
    printHeading("A frame of animation, ms");
    printTimes("all", frames);
    printSlowest(game["frames"], 0.95);

    printHeading("Launch to the splash, ms");
    printTimes("bare SDL", launchTime("/proc/self/exe")["ms"]);
    printTimes("Tesk", launchTime(TESK_PROGRAM)["ms"]);

    const Json idle = idleCost(TESK_PROGRAM);
    fmt::print("\nThe still title: {:.2f} % of a core, {} wake-ups in 10 s\n", idle["percent"].get<double>(),
               idle["wakeUps"].get<long>());
    fmt::print("Peak memory: {:.0f} MB, the bare loop {:.0f} MB\n", game["peak"].get<double>(),
               bare["peak"].get<double>());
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
