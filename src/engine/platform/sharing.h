// The system's popup for posting to a social service.
#pragma once

#include <string>
#include <vector>

namespace tesk {

class Sharing {
public:
    virtual ~Sharing() = default;
    virtual void showPopup(const std::string& service, const std::string& message,
                           const std::vector<std::string>& urls) = 0;
};

} // namespace tesk
