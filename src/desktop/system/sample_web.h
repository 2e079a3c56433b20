// Stands in for the web view and for downloads. It never uses the network: its web is what `serve` gave it.
#pragma once

#include "desktop/system/temporary_folder.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/web.h"

namespace tesk {

class SampleWeb : public WebViews, public Downloads {
public:
    static constexpr Ms transferTime = 200ms;

    SampleWeb(Engine& engine, Device& device) : engine_(engine), device_(device) {}

    void serve(const std::string& url, std::string body) { files_[url] = std::move(body); }

    // Shows the page's address, and its links side by side as buttons named "link1", "link2" and so on.
    std::unique_ptr<WebView> open(Page page) override;
    void download(const std::string& url, const std::string& fileName, Ms timeout,
                  Listener listener) override;

private:
    std::optional<std::string> fetch(const std::string& address);
    DownloadEvent store(const std::string& url, const std::string& fileName);

    Engine& engine_;
    Device& device_;
    std::map<std::string, std::string> files_;
    std::optional<TemporaryFolder> folder_; // made by the first download
};

} // namespace tesk
