// The two alerts that several modules show.
#pragma once

#include "engine/platform/device.h"
#include "engine/time.h"

namespace tesk {

class Str;

class Alerts {
public:
    Alerts(Dialogs& dialogs, Device& device, const Str& str) : dialogs_(dialogs), device_(device), str_(str)
    {
    }

    // Asks the question under that text key. Yes comes first, but last on iOS.
    void askYesNo(const std::string& key, Action onYes, Action onNo = {});
    void noConnection();

private:
    Dialogs& dialogs_;
    Device& device_;
    const Str& str_;
};

} // namespace tesk
