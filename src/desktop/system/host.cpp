/*
 * Answers each question afresh from the environment, the file system or a system call, and keeps
 * no state. Unset and empty environment variables are treated alike.
 */
#include "desktop/system/host.h"

#include "desktop/owned.h"

#include <filesystem>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace tesk::host {
namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool leadsOut(const ifaddrs& interface)
{
    // An interface may have no address at all, and one with only a hardware address does not count
    // either.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

} // namespace

std::string resourceFolder()
{
    // The link names the running program itself, so the working directory does not matter. A
    // program in /usr/bin looks in /usr/bin/assets and then in /usr/share/tesk.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto built = programs / "assets", installed = programs.parent_path() / "share/tesk";
    for (const auto& folder : {built, installed})
        if (std::filesystem::is_directory(folder))
            return std::filesystem::canonical(folder);
    throw std::runtime_error("the resource folder is missing: it is neither " + built.string() + " nor " +
                             installed.string());
}

std::string userDataFolder()
{
    const std::string base = environment("XDG_DATA_HOME");
    return (base.empty() ? environment("HOME") + "/.local/share" : base) + "/tesk";
}

std::string userLocale()
{
    // The order is that of POSIX, where LC_ALL overrides the others and LANG is the fallback.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = environment(name); !locale.empty())
            return locale;
    return "C";
}

std::string architecture()
{
    utsname names{};
    uname(&names);
    return names.machine;
}

bool hasNetwork()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // not knowing is no reason to keep the player from trying
    // Frees the whole list on either way out, so the loop may return early.
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next)
        if (leadsOut(*interface))
            return true;
    return false;
}

} // namespace tesk::host
