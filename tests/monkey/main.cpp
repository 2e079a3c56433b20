// tesk-monkey: plays the game at random, and prints a script that replays the first thing to go wrong.

#include "damage.h"
#include "desktop/run_main.h"
#include "game/record/record.h"
#include "game/services/pubmesh.h"
#include "ledger.h"
#include "player.h"
#include "rules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tesk::monkey {
namespace {

struct Plan {
    std::uint64_t seed = 1;
    long actions = 10'000;
    bool damage = false;
};

constexpr int actionsPerGame = 200;
constexpr int actionsPerDamagedGame = 40;
constexpr int actionsPerRest = 40;
constexpr unsigned secondsToHang = 200;

void playFromSave(const std::vector<Route>& routes, Random& random, std::FILE* script)
{
    const Route& route = randomRoute(routes, random);
    const std::size_t step = randomStep(route, random);
    Session session({.options = randomOptions(random), .save = route[step].save}, script);
    Player player(session, random, route, step);
    for (int action = 1; action <= actionsPerGame; ++action) {
        player.act();
        if (action == actionsPerGame || random.whole(1, actionsPerRest) == 1)
            checkAtRest(session);
        checkItems(session.content());
    }
    checkNothingLeftBehind(session);
}

// Flags that contradict each other may well lose an item or a way out, so less is asked of these games.
void playFromDamagedFiles(const std::vector<Route>& routes, Random& random, std::FILE* script)
{
    const Route& route = randomRoute(routes, random);
    const std::size_t step = randomStep(route, random);
    const Json good{{"content", Json::parse(route[step].save)},
                    {"setting", {{"isSESoundOn", true}, {"isBGMSoundOn", true}, {"select_language", "en"}}}};
    const Json preferences{{Pubmesh::consentCategory, {{Pubmesh::consentKey, true}}}};
    GameSetup setup{.options = randomOptions(random)};
    const char* victim = random.whole(1, 5) == 1 ? "reserveData" : "data";
    setup.files = {{"data", good.dump()}, {"reserveData", good.dump()}};
    setup.files[victim] = damaged(good.dump(), random);
    setup.files["preferences.json"] = damaged(preferences.dump(), random);

    Session session(setup, script);
    const auto backup = [&] {
        const auto record = Record::parse(session.documents().read("reserveData").value_or(""));
        return record ? record->toJson()["content"] : Json();
    };
    // Damage that leaves a record cannot be told from progress.
    const bool isBelieved = setup.files["data"] != good.dump() && Record::parse(setup.files["data"]);
    if (!isBelieved && (session.content() != good["content"] || backup() != good["content"]))
        throw std::runtime_error("the good file has not stood in for the damaged one");

    Player player(session, random, route, step);
    for (int action = 1; action <= actionsPerDamagedGame; ++action)
        player.act();
    waitForInput(session);
    if (backup().is_null())
        throw std::runtime_error("the backup is lost");
}

// Each game has a seed of its own, so that any of them can be played again alone.
void play(const Plan& plan, std::FILE* script)
{
    // The whole game leaves the fall only by its dark; the other playthrough leaves it by every other way.
    const std::vector<Route> routes{recordRoute(TESK_WHOLE_GAME), recordRoute(TESK_WAYS_OUT_OF_THE_FALL)};
    std::uint64_t seed = plan.seed;
    for (long done = 0; done < plan.actions; done += plan.damage ? actionsPerDamagedGame : actionsPerGame) {
        log("game with seed {}", seed);
        alarm(secondsToHang);
        Random random(seed++);
        (plan.damage ? playFromDamagedFiles : playFromSave)(routes, random, script);
    }
}

// The games run in a process of their own, so that the script is printed after a crash too.
void watch(const Plan& plan)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> script(std::tmpfile(), std::fclose);
    const pid_t child = script ? fork() : -1;
    if (child == 0)
        return play(plan, script.get());

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throw std::runtime_error("cannot start the games");
    if (status == 0)
        return;
    std::rewind(script.get());
    for (int c; (c = std::fgetc(script.get())) != EOF;)
        std::putchar(c);
    throw std::runtime_error(fmt::format("{}; tools/run-script replays the script on standard output",
                                         WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed"));
}

void run(const std::vector<std::string>& arguments)
{
    Plan plan;
    CLI::App app("Plays Tesk at random.", "tesk-monkey");
    app.add_option("--seed", plan.seed, "Seed of the first game; the next ones count up from it");
    app.add_option("--actions", plan.actions, "How long to play");
    app.add_flag("--damage", plan.damage, "Start from damaged save and preference files");
    try {
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        return fmt::print("{}", app.help());
    }
    watch(plan);
}

} // namespace
} // namespace tesk::monkey

int main(int argc, char** argv)
{
    return tesk::runMain(argc, argv, tesk::monkey::run);
}
