// Owns the live save record and its three files: the record, its backup and the first-run marker.
#pragma once

#include "game/record/record.h"

namespace tesk {

class Dialogs;
class Documents;

class Saver {
public:
    // Loads the record.
    Saver(Documents& documents, Dialogs& dialogs);
    Saver(const Saver&) = delete;

    // The same object for the whole run, through every load and reset.
    Record& get() { return record_; }
    const Record& get() const { return record_; }

    void save();
    // Falls back on the backup and then on a fresh record, and tells the player when a record was lost.
    void load();
    // A new game with the old settings, in memory and on disk. The caller reloads the item bar.
    void resetProgress();

private:
    std::optional<Record> read(const std::string& file);
    bool write(const std::string& file);
    void recover();

    Documents& documents_;
    Dialogs& dialogs_;
    Record record_;
};

} // namespace tesk
