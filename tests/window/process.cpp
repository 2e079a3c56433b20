/*
 * Starts a program with fork and exec, and sends both its output streams to one file, which the
 * parent can read at any time. Its end is found by polling, and the status is kept for later
 * questions.
 */
#include "process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesk {

void waitUntil(const std::string& what, const std::function<bool()>& holds)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    // Asked again after each sleep and before the deadline is looked at, so a condition that comes
    // true late still passes.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(200ms);
    }
}

// pid_ is declared after the folder and the file name, so both exist before the fork and the child
// has them too.
Process::Process(std::vector<std::string> command) : name_(command.front()), pid_(fork())
{
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + name_);
    if (pid_ > 0)
        return;

    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Has Linux kill the child when its parent dies, even in a crash where no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = creat(outputFile_.c_str(), S_IRUSR | S_IWUSR);
    if (dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0 &&
        chdir(folder_.path().c_str()) == 0)
        execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    // Reached only if a step above has failed. Unlike exit, _exit does not run the exit handlers
    // copied from the test.
    _exit(EXIT_FAILURE);
}

Process::~Process()
{
    // Waits after the signal, so the program is gone before its folder_ is destroyed.
    if (!hasEnded() && kill(pid_, SIGTERM) == 0)
        waitpid(pid_, nullptr, 0);
}

std::string Process::output() const
{
    std::ostringstream text;
    text << std::ifstream(outputFile_).rdbuf();
    return text.str();
}

bool Process::hasEnded()
{
    // A process can be reaped only once, so waitpid is not called again after a status is stored.
    if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = status;
    return status_.has_value();
}

void Process::finish()
{
    waitUntil("the end of " + name_, [this] { return hasEnded(); });
    if (status_ != 0)
        throw std::runtime_error(name_ + " has failed:\n" + output());
}

} // namespace tesk
