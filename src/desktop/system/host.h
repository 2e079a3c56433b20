// What the operating system knows: folders, the user's locale, the network.
#pragma once

#include <string>

namespace tesk::host {

// "assets" beside the running program or, once installed, "../share/tesk". Throws std::runtime_error if
// neither is there.
std::string resourceFolder();
std::string userDataFolder();
// As in the environment: "de_DE.UTF-8".
std::string userLocale();
std::string architecture();
// Whether any interface that leads off this machine is up. Sends nothing.
bool hasNetwork();

} // namespace tesk::host
