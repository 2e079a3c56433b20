// Pages shown inside the game, and files fetched from a server.
#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <memory>
#include <string>

namespace tesk {

struct UrlRequest {
    enum class Type { link, other };

    Type type;
    std::string url;
};

// Lies above the whole stage until it is destroyed, which its own listener may do.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void setY(double y) = 0;
};

class WebViews {
public:
    struct Page {
        std::string address; // a relative one is in the resource folder
        Place place;
        bool hasBackground;
        std::function<void(const UrlRequest&)> onRequest;
    };

    virtual ~WebViews() = default;
    virtual std::unique_ptr<WebView> open(Page page) = 0;
};

struct DownloadEvent {
    enum class Phase { progress, ended };
    static constexpr int notFound = 404;

    Phase phase = Phase::ended;
    bool isError = false; // no answer at all, as after the time-out
    int status = 0;
    std::string path{}; // of the finished file; it does for a resource path
};

class Downloads {
public:
    using Listener = std::function<void(const DownloadEvent&)>;

    virtual ~Downloads() = default;
    // Into the temporary folder. Events arrive later, never from within the call.
    virtual void download(const std::string& url, const std::string& fileName, Ms timeout,
                          Listener listener) = 0;
};

} // namespace tesk
