/*
 * Shows the lock with one letter per dial and turns the dials in the record, so the letters are
 * still there when the player comes back. Each step redraws its letter and then checks the whole
 * word; there is no button to confirm. A match marks the lock as open and leaves after a delay,
 * while the back arrow leaves at once. Both ways end in `leave`, which hands over to the cover.
 */
#include "game/inventory/book_lock.h"

#include <fmt/core.h>

namespace tesk {
namespace {

constexpr std::string_view word = "snow";
constexpr int dialCount = word.size();
constexpr int back = -1;
constexpr int forward = 1;
// How long the opened lock stays in view.
constexpr Ms openedTime = 1200ms;

constexpr double dialX(int dial)
{
    // Dials count from 1 and stand 37 apart: the first is centred at x = 185.5, the fourth at
    // 296.5.
    return 185.5 + 37 * (dial - 1);
}

char letterOn(const Record& record, int dial)
{
    // Dial values start at 1 for 'a', so the word needs 19, 14, 15 and 23.
    return static_cast<char>('a' + record.bookDial(dial) - 1);
}

std::string letterPicture(const Record& record, int dial)
{
    return fmt::format("img/alphabet/{}.png", letterOn(record, dial));
}

bool spellsWord(const Record& record)
{
    std::string letters;
    for (int dial = 1; dial <= dialCount; ++dial)
        letters += letterOn(record, dial);
    return letters == word;
}

} // namespace

BookLock::BookLock(CloseUp& closeUp, Action backToCover)
    : closeUp_(closeUp), record_(closeUp.record), backToCover_(std::move(backToCover))
{
}

void BookLock::view()
{
    closeUp_.overlay.hideName();
    group_ = closeUp_.group().addGroup();
    addItemPicture(group_, "book1.jpg", centred({W / 2, 110}, 330, 220));
    openState_ = addItemPicture(group_, "book2.jpg", {320, 60, 85, 100}).hide();
    // The touch areas and the back arrow get a group of their own, so `open` can put them away
    // together while the letters stay in view.
    controls_ = group_.addGroup();
    for (int dial = 1; dial <= dialCount; ++dial)
        addDial(dial);
    controls_.addPicture("img/UI/arrowBottom.png", centred({110, 180}, 65, 45))
        .named("lockBack")
        .onRelease([this] { leave(); });
}

void BookLock::addDial(int dial)
{
    const Node letter =
        group_.addPicture(letterPicture(record_, dial), centred({dialX(dial), 110.5}, 23, 23));
    letter.setAlpha(0.5);
    addStepButton(dial, back, letter);
    addStepButton(dial, forward, letter);
}

// The dial turns as the finger comes down, and the button's arrow is gone while it stays there.
void BookLock::addStepButton(int dial, int step, Node letter)
{
    const bool isUpper = step == back;
    const Node arrow = addItemPicture(group_, isUpper ? "book1.png" : "book2.png",
                                      centred({dialX(dial), isUpper ? 70.0 : 151.0}, 28, 24));
    const Node button = controls_.addTouchArea(centred({dialX(dial), isUpper ? 76.0 : 145.0}, 40, 48));
    button.named(fmt::format("dial{}{}", dial, isUpper ? "Back" : "Forward"));
    // The handler runs for every phase of the touch: the first hides the arrow and turns the dial,
    // any other brings the arrow back. The focus is taken before the turn.
    button.onTouch([=, this](const Touch& touch) {
        arrow.show(touch.phase != TouchPhase::began);
        if (touch.phase == TouchPhase::began) {
            button.takeFocus();
            turn(dial, step);
            letter.setPicture(letterPicture(record_, dial));
            if (spellsWord(record_))
                open();
        }
        return true;
    });
}

void BookLock::turn(int dial, int step)
{
    constexpr int letters = Record::bookLetters;
    closeUp_.sound.play(Se::book_dial_sound);
    // Shifts to a count from 0, steps, and shifts back. Adding `letters` before the remainder
    // keeps a step back from 1 from going negative: it lands on the last letter, and a step
    // forward from the last lands on 1.
    record_.setBookDial(dial, (record_.bookDial(dial) - 1 + step + letters) % letters + 1);
}

void BookLock::open()
{
    closeUp_.sound.play(Se::book_key_sound);
    // The flag must be set before `leave` runs, because the cover reads it to choose between the
    // lock and the strap.
    record_.set(Flag::book_key, 1);
    openState_.show();
    controls_.hide();
    closeUp_.useUp(Item::last_paper);
    // If another close-up has been built within the delay, the step is dropped; otherwise it would
    // draw the cover over the wrong item.
    closeUp_.clock.after(openedTime, closeUp_.ifStillOpen([this] { leave(); }));
}

void BookLock::leave()
{
    group_.remove();
    // `view` hid the item's name, so it is shown again before the cover is drawn.
    closeUp_.viewName();
    backToCover_();
}

} // namespace tesk
