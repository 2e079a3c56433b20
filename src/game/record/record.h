// The save record: the whole of the player's progress, and the settings.
#pragma once

#include "engine/json.h"
#include "game/record/item.h"
#include "game/record/scene.h"

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace tesk {

// These survive a reset.
struct Settings {
    bool isSESoundOn = true;
    bool isBGMSoundOn = true;
    std::optional<std::string> select_language{};
    std::optional<std::string> att_status{}; // the answer to the tracking prompt of iOS
};

class Record {
public:
    static constexpr int bookLetters = 26;

    // A fresh record.
    Record();

    // Nothing unless the text is JSON with a `content` and a `setting` table. A value of the wrong type
    // reads as absent. Keys that the game does not know are written back, and absent ones stay absent.
    static std::optional<Record> parse(const std::string& text);
    Json toJson() const;
    std::string toText() const;

    // An absent flag equals no number, not even 0; `get` gives 0 for it.
    bool is(Flag flag, int value) const { return flags_[index(flag)] == value; }
    int get(Flag flag) const { return flags_[index(flag)].value_or(0); }
    void set(Flag flag, int value) { flags_[index(flag)] = value; }

    // The held items, in the order in which they were obtained.
    const std::vector<Item>& items() const { return items_; }
    bool holds(Item item) const;
    // Appends the item and sets its flag.
    void obtain(Item item);
    // Appends the item and leaves its flag alone.
    void addItem(Item item) { items_.push_back(item); }
    // Both act on the first occurrence, and do nothing when the item is not held.
    void removeItem(Item item);
    void replaceItem(Item item, Item with);

    // The room scene that the title resumes; nothing when no game is in progress.
    std::optional<Scene> continueScene() const { return continueScene_; }
    void setContinueScene(Scene scene) { continueScene_ = scene; }

    bool isHintUnlocked(const std::string& hint) const { return hints_.contains(hint); }
    void unlockHint(const std::string& hint) { hints_.insert(hint); }

    // The book's lock. Dials count from 1 to 4, and letters from 1 ("a") to `bookLetters`.
    int bookDial(int dial) const { return bookDials_.at(dial - 1); }
    void setBookDial(int dial, int letter) { bookDials_.at(dial - 1) = letter; }

    // Makes everything but the settings fresh.
    void resetContent();

    Settings setting;

private:
    // The stored list has six entries, of which the lock owns the first four. The game leaves the
    // others as they were stored.
    using BookDials = std::array<int, 4>;
    static constexpr BookDials freshBookDials{1, 1, 1, 1};

    static std::size_t index(Flag flag) { return static_cast<std::size_t>(flag); }
    void readContent(Json& content);
    void writeContent(Json& content) const;

    std::array<std::optional<int>, flagCount> flags_;
    std::vector<Item> items_;
    std::optional<Scene> continueScene_;
    std::set<std::string> hints_;
    BookDials bookDials_ = freshBookDials;
    // The document that the record came from, over which the members above are written.
    std::shared_ptr<const Json> stored_;
};

} // namespace tesk
