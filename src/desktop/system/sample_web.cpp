/*
 * Draws a page as a card on the stage's overlay and plays out downloads on the engine's clock.
 * Pages and downloads share the bodies given to `serve`, but an address without "://" is read from
 * the engine's resources instead, even offline. Pressing a link only passes a request to the
 * page's onRequest; the card stays as it is. A download checks the network when it is asked for,
 * but looks its url up only when the transfer time is over.
 */
#include "desktop/system/sample_web.h"

#include "engine/widgets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace tesk {
namespace {

constexpr int found = 200;
constexpr double addressHeight = 14;
constexpr Color linkFill{0.8, 0.86, 0.94};

// Ties the drawn group to the view handed to the caller: destroying the view takes the card off
// the stage.
class Card : public WebView {
public:
    explicit Card(Node group) : group_(group) {}
    ~Card() override { group_.remove(); }

    void setY(double y) override { group_.setY(y); }

private:
    Node group_;
};

std::vector<std::string> linksIn(const std::string& html)
{
    constexpr std::string_view attribute = "href=\"";
    constexpr auto none = std::string::npos;
    std::vector<std::string> links;
    for (auto tag = html.find("<a "); tag != none; tag = html.find("<a ", tag + 1))
        if (const auto at = html.find(attribute, tag); at != none) {
            const auto start = at + attribute.size();
            // Without a closing quote, find gives npos and substr takes all the rest of the html.
            links.push_back(html.substr(start, html.find('"', start) - start));
        }
    return links;
}

} // namespace

std::unique_ptr<WebView> SampleWeb::open(Page page)
{
    const auto [at, size, pivot] = page.place;
    // Puts the pivot at the group's origin: a 300 by 200 page with pivot (0.5, 0.5) starts at
    // (-150, -100).
    const Rect area{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    const Node card = engine_.stage.overlay().addGroup().moveTo(at);
    card.addRect(area, white).show(page.hasBackground).setHitTestable(true).swallowTouches();
    card.addText(page.address, {.size = 9}, {area.left, area.top}, anchor::topLeft).setFill({0.5, 0.5, 0.5});

    const auto links = linksIn(fetch(page.address).value_or(""));
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Three links on a card 300 wide get 100 each. With no links the loop never runs, so
        // nothing is divided by zero.
        const double width = area.width / double(links.size());
        const UrlRequest request{UrlRequest::Type::link, links[i]};
        addButton(card, ShapeButton{.id = fmt::format("link{}", i + 1),
                                    .place = {area.left + width * double(i), area.top + addressHeight, width,
                                              area.height - addressHeight},
                                    .fill = linkFill,
                                    .label = request.url,
                                    .style = {.align = Align::centre},
                                    .listener = released([=] { page.onRequest(request); })});
    }
    return std::make_unique<Card>(card);
}

void SampleWeb::download(const std::string& url, const std::string& fileName, Ms timeout, Listener listener)
{
    if (!device_.isOnline()) {
        engine_.clock.after(timeout, [=] { listener({.isError = true}); });
        return;
    }
    engine_.clock.after(transferTime / 2, [=] { listener({.phase = DownloadEvent::Phase::progress}); });
    engine_.clock.after(transferTime, [=, this] { listener(store(url, fileName)); });
}

std::optional<std::string> SampleWeb::fetch(const std::string& address)
{
    if (address.find("://") == std::string::npos)
        return engine_.resources.read(address);
    const auto file = files_.find(address);
    return file != files_.end() && device_.isOnline() ? std::optional(file->second) : std::nullopt;
}

DownloadEvent SampleWeb::store(const std::string& url, const std::string& fileName)
{
    const auto file = files_.find(url);
    if (file == files_.end())
        return {.status = DownloadEvent::notFound};
    if (!folder_)
        folder_.emplace();
    // Only the last part of the name is kept, so "a/b.zip" is written as "b.zip" and replaces an
    // earlier file of that name.
    const std::string path = folder_->path() / std::filesystem::path(fileName).filename();
    // The flush comes before good(), so that a write which fails only on leaving the buffer is
    // noticed too.
    const bool written = (std::ofstream(path, std::ios::binary) << file->second << std::flush).good();
    return {.isError = !written, .status = found, .path = path};
}

} // namespace tesk
