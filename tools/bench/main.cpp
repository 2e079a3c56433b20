// tesk-bench: how fast and how lean the game is on the real renderer, beside a bare SDL loop.
//
//   tesk-bench [SCENE_CHANGES]      it needs a display of at least 1440 x 960; tools/run-bench brings its own
#include "bench/measures.h"
#include "desktop/options.h"
#include "desktop/run_main.h"
#include "desktop/system/temporary_folder.h"
#include "engine/time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesk::bench {
namespace {

using Times = std::vector<double>;

// Adds the process's `peak` memory, in megabytes, to what the measurement gives. The process starts on an
// empty shader cache.
Json inOwnProcess(const std::function<Json()>& measure)
{
    // Opened before the fork, so that parent and child share it. A file holds a result of any
    // length, whereas a pipe could fill up while the parent is still waiting for the child to end.
    std::FILE* file = std::tmpfile();
    // Text still buffered here would be copied into the child along with the rest of memory, and
    // could be printed twice.
    std::fflush(stdout);
    const TemporaryFolder shaderCache;
    if (fork() == 0) {
        // Has to come before the measurement, which opens the window and with it the graphics
        // driver.
        useEmptyShaderCache(shaderCache.path());
        std::fputs(measure().dump().c_str(), file);
        // `_exit` does not flush stdio, so without this the result could be lost. It also skips
        // destructors, which leaves the shader folder to the parent alone.
        std::fflush(file);
        _exit(EXIT_SUCCESS);
    }
    rusage usage{};
    // Waits for whichever child ends, so no other child may be running here. The usage it fills in
    // belongs to that child and not to this process.
    wait3(nullptr, 0, &usage);
    // The position in the file is shared with the child and stands behind what it wrote. If it
    // wrote nothing, `parse` throws.
    std::rewind(file);
    Json result = Json::parse(file);
    std::fclose(file);
    // Linux gives the peak in units of 1024 bytes: 200,000 become 204.8 MB.
    result["peak"] = double(usage.ru_maxrss) * 1024 / 1e6;
    return result;
}

double quantile(Times times, double share)
{
    // `times` is a copy, so sorting leaves the caller's order alone. The index is rounded down: of
    // 11 times, a share of 0.95 gives 9.5 and so index 9, the second longest, and a share of 1
    // gives the longest. There must be at least one time.
    std::ranges::sort(times);
    return times.at(std::size_t(share * double(times.size() - 1)));
}

void printTimes(const std::string& label, const Times& times)
{
    // The two spaces and the 48 columns of the label add up to the 50 of `printHeading`. A width
    // changed in one has to change in the other.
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

// How long drawing takes for what it draws and makes: a line fitted by least squares to every frame and tap
// of the run, so that a draw far beyond it, such as one in which the driver builds code, stands out.
class DrawModel {
public:
    explicit DrawModel(const std::vector<Json>& measured)
    {
        constexpr double steadying = 1e-9; // keeps a cause that never varies from making it unsolvable
        // The normal equations of the fit, one row for each cause: the first columns sum the
        // products of causes with each other, and the last one sums their products with the
        // measured draw time.
        std::array<std::array<double, causeCount + 1>, causeCount> sums{};
        for (const Json& one : measured) {
            const auto x = causesOf(one);
            for (std::size_t row = 0; row < causeCount; ++row) {
                for (std::size_t column = 0; column < causeCount; ++column)
                    sums[row][column] += x[row] * x[column];
                sums[row][causeCount] += x[row] * one.value("draw", 0.0);
            }
        }
        // A cause that never occurs, such as halvings in a run without any, leaves a row of zeros,
        // and the elimination would divide by zero. The 1 makes the diagonal positive even then:
        // it becomes 1e-9, and the rate comes out as 0 / 1e-9 = 0.
        for (std::size_t row = 0; row < causeCount; ++row)
            sums[row][row] += steadying * (1 + sums[row][row]);
        for (std::size_t pivot = 0; pivot < causeCount; ++pivot) {
            // The remaining row with the largest entry in this column becomes the pivot, as
            // dividing by a tiny one would magnify rounding errors. Swapping rows leaves the
            // columns in place, so column n still belongs to cause n.
            const auto best = std::max_element(sums.begin() + long(pivot), sums.end(), [&](auto& a, auto& b) {
                return std::abs(a[pivot]) < std::abs(b[pivot]);
            });
            std::swap(sums[pivot], *best);
            // Clears the column above the pivot as well as below it, so no back substitution is
            // needed. Columns left of the pivot are already zero in the pivot's row and can be
            // skipped.
            for (std::size_t row = 0; row < causeCount; ++row)
                if (row != pivot) {
                    const double factor = sums[row][pivot] / sums[pivot][pivot];
                    for (std::size_t column = pivot; column <= causeCount; ++column)
                        sums[row][column] -= factor * sums[pivot][column];
                }
        }
        // Only the diagonal and the last column are left now, so each rate is a single division.
        for (std::size_t cause = 0; cause < causeCount; ++cause)
            rates_[cause] = sums[cause][causeCount] / sums[cause][cause];
    }

    double explained(const Json& one) const
    {
        const auto x = causesOf(one);
        // A fitted rate can be negative, and so can the sum, but no draw takes less than no time.
        return std::max(std::inner_product(x.begin(), x.end(), rates_.begin(), 0.0), 0.0);
    }

    bool isFarBeyond(const Json& one) const
    {
        // The slack keeps short draws from standing out over a few milliseconds. With 4 ms
        // explained, a draw has to take more than 2 * 4 + 10 = 18 ms.
        constexpr double times = 2, slack = 10;
        return one.value("draw", 0.0) > times * explained(one) + slack;
    }

private:
    static constexpr std::size_t causeCount = 5;

    static std::array<double, causeCount> causesOf(const Json& one)
    {
        const double screenPixels = double(Options::usualSize.width) * Options::usualSize.height;
        // The leading 1 stands for the fixed cost of a draw. Pixels are counted in screens and
        // bytes in megabytes, which keeps the sums of the fit closer in size. A new cause needs a
        // larger `causeCount`, and both the fit and `explained` pick it up from here.
        return {1, one.value("quads", 0.0), one.value("pixelsCovered", 0.0) / screenPixels,
                one.value("halvings", 0.0), one.value("uploadBytes", 0.0) / 1e6};
    }

    std::array<double, causeCount> rates_{};
};

// The time that a frame or a tap took beyond the wait for the screen to show it, which is the host's.
double ownWork(const Json& one)
{
    return one["ms"].get<double>() - one.value("shown", 0.0);
}

// Where the time of a frame or a move went, and what it did besides drawing what was ready.
void printWork(const Json& measured, const DrawModel& model)
{
    const auto number = [&](const char* key) { return measured.value(key, 0.0); };
    const double screenPixels = double(Options::usualSize.width) * Options::usualSize.height;
    std::string line;
    // Only frames of animation carry `into`. A tap has no such entry, and its line starts with the
    // times.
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
    if (model.isFarBeyond(measured))
        line +=
            fmt::format("; its draw is far beyond the {:.1f} ms that its quads, halvings and uploads explain",
                        model.explained(measured));
    fmt::print("        {}\n", line);
    if (const Json firsts = measured.value("firstUses", Json::array()); !firsts.empty()) {
        fmt::print("          {:.1f} ms on {} ways of drawing used for the first time:\n",
                   measured.value("msFirstUses", 0.0), firsts.size());
        // Keeps the report short: of nine first uses, six are listed, followed by "and 3 more".
        constexpr std::size_t shown = 6;
        for (std::size_t first = 0; first < std::min(shown, firsts.size()); ++first)
            fmt::print("            {}\n", firsts[first].get<std::string>());
        if (firsts.size() > shown)
            fmt::print("            and {} more\n", firsts.size() - shown);
    }
    for (const Json& file : measured.value("stalls", Json::array())) {
        const std::string path = file;
        // Cuts off the folder in front, so "/some/folder/img/door.png" prints as "img/door.png". A
        // path without "img/" is printed whole.
        const auto resource = path.find("img/");
        fmt::print("          waited for {}\n", path.substr(resource == std::string::npos ? 0 : resource));
    }
}

// The scenes, or moves, that do worst at that quantile, each with its worst.
void printSlowest(const std::map<std::string, Json>& byName, double share, const DrawModel& model)
{
    constexpr std::size_t rows = 8;
    // A copy in a vector, since a map keeps the order of its keys and cannot be sorted by time.
    std::vector<std::pair<std::string, Json>> ranked(byName.begin(), byName.end());
    std::ranges::sort(ranked, std::greater(),
                      [&](const auto& row) { return quantile(timesOf(row.second), share); });
    // The smaller of the two sizes, so that a short list is not padded with empty rows, which have
    // no times to take a quantile of.
    ranked.resize(std::min(rows, ranked.size()));
    for (const auto& [name, measured] : ranked) {
        printTimes("  " + name, timesOf(measured));
        // The row above sums up all the times under this name, while the details are those of its
        // single longest one.
        printWork(
            *std::ranges::max_element(measured, {}, [](const Json& one) { return one["ms"].get<double>(); }),
            model);
    }
}

void run(const std::vector<std::string>& arguments)
{
    // Started with the game's options, as `launchTimes` does, this program is the bare launch.
    if (!arguments.empty() && arguments[0] == "--size")
        return bareLaunch();

    const int sceneChanges = arguments.empty() ? 10'000 : std::stoi(arguments[0]);
    fmt::print(
        "Each run and launch starts on an empty shader cache of its own, as a player's first game does.\n");
    const Json game = inOwnProcess([] { return playThrough(TESK_WHOLE_GAME); });
    // Has to follow the game's run, whose moves it replays. They need no passing on, because the
    // forked child starts with a copy of this process's memory.
    const Json bare = inOwnProcess([&] { return bareLoop(game["moves"]); });

    std::map<std::string, Json> movesByName, framesByScene;
    std::vector<Json> drawn; // every frame and move, named
    for (const Json& move : game["moves"]) {
        // A move that the script makes several times gathers under one name. The first `push_back`
        // turns the null of a new entry into an array.
        movesByName[move["name"]].push_back(move);
        drawn.push_back(move);
    }
    for (const auto& [scene, measured] : game["frames"].items()) {
        framesByScene[scene] = measured;
        // A copy, because the name is added to it. Moves already carry theirs from `playThrough`.
        for (Json frame : measured) {
            frame["name"] = scene;
            drawn.push_back(frame);
        }
    }
    const DrawModel model(drawn);
    const auto printLate = [](const std::vector<double>& own, const Times& all) {
        const auto over = [](double ms) { return ms > double(frameTime.count()); };
        // Own work is the whole time less the showing, so whatever is late by its own work is late
        // as a whole too, and the difference below cannot be negative. If a frame lasted 16 ms,
        // one of 20 ms with 9 of them in being shown would be late, but not by its own 11.
        const auto late = std::ranges::count_if(all, over), lateOwn = std::ranges::count_if(own, over);
        fmt::print("  {:<48}{:>6}\n", fmt::format("longer than {} ms", frameTime.count()), late);
        fmt::print("  {:<48}{:>6}\n", "  by their own work (game, list, draw)", lateOwn);
        fmt::print("  {:<48}{:>6}\n", "  only in being shown, which is the host's", late - lateOwn);
    };
    const auto ownWorkOf = [](const Json& measured) {
        std::vector<double> own;
        for (const Json& one : measured)
            own.push_back(ownWork(one));
        return own;
    };

    printHeading("Tap to the next scene, ms");
    printTimes("bare SDL loop", bare["ms"]);
    printTimes("Tesk", timesOf(game["moves"]));
    printLate(ownWorkOf(game["moves"]), timesOf(game["moves"]));
    printSlowest(movesByName, 1, model);

    Times frames, framesOwn;
    for (const auto& [scene, measured] : framesByScene) {
        std::ranges::copy(timesOf(measured), std::back_inserter(frames));
        std::ranges::copy(ownWorkOf(measured), std::back_inserter(framesOwn));
    }
    printHeading("A frame of animation, ms");
    printTimes("all", frames);
    printLate(framesOwn, frames);
    printSlowest(framesByScene, 1, model);

    fmt::print("\nFrames and taps whose draw is far beyond what their work explains:");
    // The model was fitted to these same frames and taps, so a few stalls pull its rates up only a
    // little as long as ordinary draws far outnumber them.
    const auto stalls = std::ranges::count_if(drawn, [&](const Json& one) { return model.isFarBeyond(one); });
    fmt::print(" {}\n", stalls == 0 ? std::string("none") : std::to_string(stalls));
    for (const Json& one : drawn)
        if (model.isFarBeyond(one)) {
            // A list of one time, so the count is 1 and the median, the 95 % and the worst are all
            // that time.
            printTimes("  " + one["name"].get<std::string>(), {one["ms"].get<double>()});
            printWork(one, model);
        }
    // Stays empty if the run ended before the renderer had warmed up, and then there is nothing to
    // report.
    if (const Json& warm = game["warmedUp"]; !warm.empty())
        fmt::print(
            "Every way of drawing met behind the splash in {:.0f} ms of work, done {:.0f} ms after the "
            "first frame, {} ms into the game\n",
            warm["ms"].get<double>(), warm["afterFirstFrame"].get<double>(), warm["gameMs"].get<long>());

    printHeading("Launch to the splash, ms");
    // The first program is this one again: the launch passes it `--size`, which sends `run`
    // straight to `bareLaunch`. The results come in the order of the programs.
    const Json launches = launchTimes({"/proc/self/exe", TESK_PROGRAM});
    printTimes("bare SDL", launches[0]);
    printTimes("Tesk", launches[1]);

    const Json idle = idleCost(TESK_PROGRAM);
    fmt::print("\nThe still title: {:.2f} % of a core, {} wake-ups in 10 s\n", idle["percent"].get<double>(),
               idle["wakeUps"].get<long>());
    fmt::print("Peak memory: {:.0f} MB, the bare loop {:.0f} MB\n", game["peak"].get<double>(),
               bare["peak"].get<double>());
    const Json& highest = game["highest"];
    fmt::print("  resident at most {:.0f} MB, {:.1f} s into {}, with {:.0f} MB in the texture cache\n",
               highest["mb"].get<double>(), highest["into"].get<double>() / 1000,
               highest["scene"].get<std::string>(), highest["textureMb"].get<double>());
    // In a process of its own, so that what the measurements above have allocated there is not
    // counted. Memory that settles gives two similar figures, while memory that grows with every
    // change leaves the second well above the first.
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
