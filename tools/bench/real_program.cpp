// The measurements that start the game itself, and watch it from outside.
#include "bench/measures.h"
#include "desktop/system/temporary_folder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tesk::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The game from its first frame until this object goes.
class Running {
public:
    explicit Running(const std::string& program)
    {
        // ends[0] is the read end and ends[1] the write end. The child writes its stderr into the
        // pipe and the parent reads it, so the constructor returns only when the game has reported
        // its first frame.
        int ends[2];
        if (pipe(ends) != 0 || (pid_ = fork()) < 0)
            throw std::runtime_error("cannot start " + program);
        if (pid_ == 0) {
            useEmptyShaderCache(shaderCache_.path());
            dup2(ends[1], STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--size", "1440x960", "--locale", "en_US", "--data-dir",
                  saves_.path().c_str(), nullptr);
            // Reached only when execl fails. The child's end of the pipe then closes, and the
            // parent's read loop throws.
            _exit(EXIT_FAILURE);
        }
        // While the parent held its own copy of the write end, read would never report the end of
        // the pipe, and a game that died early would hang the loop.
        close(ends[1]);
        log_ = ends[0];
        std::string said;
        for (char letter; !said.ends_with("first frame shown\n"); said += letter)
            if (read(log_, &letter, 1) != 1)
                throw std::runtime_error("the game showed no frame: " + said);
    }

    ~Running()
    {
        // The members go after this body, so both folders outlive the game. The pipe is closed
        // last because writing to one without a reader raises SIGPIPE.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        close(log_);
    }

    // Of all its threads.
    double cpuSeconds() const
    {
        clockid_t clock;
        timespec time{};
        clock_getcpuclockid(pid_, &clock);
        clock_gettime(clock, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    }

    // How often the thread that draws has gone to sleep. It cannot draw a frame without waking.
    long sleeps() const
    {
        // This file counts the switches of the process's main thread alone. The count follows its
        // label as the next word, and stays 0 if the label is not found.
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        long count = 0;
        for (std::string word; status >> word;)
            if (word == "voluntary_ctxt_switches:")
                status >> count;
        return count;
    }

private:
    TemporaryFolder saves_, shaderCache_;
    pid_t pid_ = 0;
    int log_ = -1;
};

} // namespace

void useEmptyShaderCache(const std::string& folder)
{
    setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), 1);
}

Json launchTimes(const std::vector<std::string>& programs)
{
    Json times = Json::array();
    for (std::size_t program = 0; program < programs.size(); ++program)
        times.push_back(Json::array());
    // Each round launches every program once, so a drift in the machine's speed is spread over all
    // of them. The time is taken before `game` is destroyed, which leaves shutdown out of it.
    for (int launch = 0; launch < 11; ++launch)
        for (std::size_t program = 0; program < programs.size(); ++program) {
            const auto start = Clock::now();
            const Running game(programs[program]);
            times[program].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    return times;
}

Json idleCost(const std::string& program)
{
    constexpr auto untilTitleIsStill = 15s, watch = 10s;
    const Running game(program);
    std::this_thread::sleep_for(untilTitleIsStill);
    const double cpu = game.cpuSeconds();
    const long sleeps = game.sleeps();
    std::this_thread::sleep_for(watch);
    // Percent of one core: 0.5 s of CPU time over the 10 s watch gives 100 * 0.5 / 10 = 5, and
    // several busy threads can pass 100. The wake-ups are the total for the watch, not a rate.
    return {{"percent", 100 * (game.cpuSeconds() - cpu) / watch.count()},
            {"wakeUps", game.sleeps() - sleeps}};
}

} // namespace tesk::bench
