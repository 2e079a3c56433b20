/*
 * Draws the alert at the front of a queue as a card over a shade, and leaves the others waiting. A
 * press on a button and a call to `answer` both end in `close`, which takes the front alert away,
 * draws the next one and only then tells the asker. The queue and the view change together: while
 * the queue holds anything, the view shows its front. The tracking prompt is an ordinary alert
 * whose button number is turned into a status.
 */
#include "desktop/system/stage_dialogs.h"

#include "engine/widgets.h"

#include <algorithm>

namespace tesk {
namespace {

constexpr double cardWidth = 320;
constexpr double tallestCard = H - 16;
constexpr double padding = 16;
constexpr double gap = 8;
constexpr double innerWidth = cardWidth - 2 * padding;
constexpr double labelMargin = 8;

constexpr Color shade{0, 0, 0, 0.55};
constexpr Color paper{0.94, 0.91, 0.84};
constexpr Color ink{0.13, 0.11, 0.09};
constexpr Color buttonFill{0.17, 0.24, 0.25};
constexpr Color pressedFill{0.29, 0.40, 0.41};

constexpr double titleSize = 16;
constexpr double messageSize = 13;
constexpr double labelSize = 13;

// Lays a card out from the top down, around x = 0.
class Card {
public:
    Card(Node parent, Typesetter& typesetter)
        : group_(parent.addGroup()),
          paper_(group_.addRect({{0, 0}, {cardWidth, 0}, anchor::top}, paper, gap)), typesetter_(typesetter)
    {
    }

    void addText(const std::string& text, double size)
    {
        // An empty title or message takes up no room, not even a gap.
        if (text.empty())
            return;
        const TextStyle style{.size = size, .width = innerWidth, .align = Align::centre};
        group_.addText(text, style, {0, y_}, anchor::top).setFill(ink);
        y_ += typesetter_.measure(text, style).y + gap;
    }

    // Side by side if every label then fits on a line, otherwise one below the other.
    void addButtons(const std::vector<std::string>& labels, const std::function<void(int)>& onPress)
    {
        const int count = int(labels.size());
        // Two buttons share 288 as (288 - 8) / 2 = 140 each, so a label may be 124 wide; with
        // three it may be about 74.7. The count must not be zero, which `showAlert` sees to.
        const double shared = (innerWidth - gap * (count - 1)) / count;
        const bool inRow = std::ranges::all_of(labels, [&](const std::string& label) {
            return typesetter_.measure(label, {.size = labelSize}).x <= shared - 2 * labelMargin;
        });
        const double width = inRow ? shared : innerWidth;
        const TextStyle style{.size = labelSize, .width = width - 2 * labelMargin, .align = Align::centre};

        y_ += gap / 2;
        for (int i = 0; i < count; ++i) {
            // In a row of two the left edges are -144 and 4; in a column each button starts at
            // -144.
            const double left = -innerWidth / 2 + (inRow ? i * (width + gap) : 0);
            const double height = typesetter_.measure(labels[i], style).y + 2 * labelMargin;
            addButton(group_, ShapeButton{.id = "alert" + std::to_string(i + 1),
                                          .place = {left, y_, width, height},
                                          .cornerRadius = gap / 2,
                                          .fill = buttonFill,
                                          .pressedFill = pressedFill,
                                          .label = labels[i],
                                          .style = style,
                                          .labelColor = paper,
                                          .pressedLabelColor = white,
                                          .listener = released([onPress, i] { onPress(i + 1); })});
            // Buttons in a row share one y, so the card grows only after the last of them; in a
            // column it grows after each.
            if (!inRow || i == count - 1)
                y_ += height + gap;
        }
    }

    // Centres the card on the screen, smaller if it would not fit.
    void finish()
    {
        // The last item left a gap below itself, which gives way to the padding at the bottom
        // edge.
        const double height = y_ - gap + padding;
        const double scale = std::min(1.0, tallestCard / height);
        paper_.setSize({cardWidth, height});
        // The group's origin is the middle of the card's top edge, so x is the screen's centre and
        // y is half the height left over after scaling.
        group_.setScale({scale, scale}).moveTo({W / 2, (H - height * scale) / 2});
    }

private:
    Node group_, paper_;
    Typesetter& typesetter_;
    double y_ = padding;
};

} // namespace

void StageDialogs::showAlert(Alert alert)
{
    if (alert.buttons.empty())
        alert.buttons = {"OK"}; // or it could never be closed
    queue_.push_back(std::move(alert));
    // With more than one in the queue an alert is already on show, and `close` will get to this
    // one in its turn.
    if (queue_.size() == 1)
        showCurrent();
}

void StageDialogs::requestTracking(std::function<void(const std::string&)> onAnswer)
{
    // Buttons count from 1, so "Allow", second in the list below, is 2.
    constexpr int allow = 2;
    showAlert({.title = "Allow Tesk to track your activity?",
               .message = "This is used only to choose the adverts that you see.",
               .buttons = {"Ask App Not to Track", "Allow"},
               .onAnswer = [onAnswer](int button) { onAnswer(button == allow ? "authorized" : "denied"); }});
}

void StageDialogs::answer(int button)
{
    clock_.deliver([&] { close(button); });
}

void StageDialogs::showCurrent()
{
    const Alert& alert = queue_.front();
    view_ = overlay_.addGroup();
    // The shade covers the whole screen and swallows touches, so a tap beside the card does not
    // reach the game.
    view_.addRect(fullScreen, shade).swallowTouches();

    Card card(view_, typesetter_);
    card.addText(alert.title, titleSize);
    card.addText(alert.message, messageSize);
    card.addButtons(alert.buttons, [this](int button) { close(button); });
    card.finish();
}

// Needs an alert on show. The alert is moved out first, because its callback is still wanted after
// the queue has dropped it. The callback runs last, when queue and view agree again, so it may
// itself call `showAlert`: the new alert is drawn at once if the queue is empty, and otherwise
// waits behind those already there.
void StageDialogs::close(int button)
{
    const Alert alert = std::move(queue_.front());
    queue_.pop_front();
    view_.remove();
    if (!queue_.empty())
        showCurrent();
    if (alert.onAnswer)
        alert.onAnswer(button);
}

} // namespace tesk
