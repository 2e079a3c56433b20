// Stands in for the share popup: an alert shows what would be posted.
#pragma once

#include "engine/platform/device.h"
#include "engine/platform/sharing.h"

namespace tesk {

class SampleSharing : public Sharing {
public:
    explicit SampleSharing(Dialogs& dialogs) : dialogs_(dialogs) {}

    void showPopup(const std::string& service, const std::string& message,
                   const std::vector<std::string>& urls) override
    {
        std::string post = message;
        for (const std::string& url : urls)
            post += "\n" + url;
        dialogs_.showAlert({.title = "Share on " + service, .message = post, .buttons = {"OK"}});
    }

private:
    Dialogs& dialogs_;
};

} // namespace tesk
