#include "game/record/saver.h"

#include "engine/platform/device.h"
#include "engine/platform/storage.h"

namespace tesk {
namespace {

constexpr const char* dataFile = "data";
constexpr const char* backupFile = "reserveData";
constexpr const char* markerFile = "_isFirstAccess";

// The same in every language: the choice of language may have been lost with the record.
constexpr const char* lostMessage =
    "データのロードに失敗した可能性があります。アプリプレイ中は、十分なメモリの確保をしてください。";

} // namespace

Saver::Saver(Documents& documents, Dialogs& dialogs) : documents_(documents), dialogs_(dialogs)
{
    load();
}

void Saver::save()
{
    write(dataFile);
}

void Saver::load()
{
    if (auto record = read(dataFile)) {
        record_ = std::move(*record);
        write(backupFile);
    } else {
        recover();
    }
}

void Saver::resetProgress()
{
    // The files are not read back: after a failed write that would bring the old progress to life again.
    record_.resetContent();
    if (write(dataFile))
        write(backupFile);
}

void Saver::recover()
{
    const bool hasRunBefore = documents_.read(markerFile).has_value();
    if (!hasRunBefore)
        documents_.write(markerFile, "{}");

    const auto backup = read(backupFile);
    record_ = backup.value_or(Record());
    write(dataFile);
    if (!backup)
        write(backupFile);

    if (hasRunBefore || backup)
        dialogs_.showAlert({.title = "Missing Data", .message = lostMessage, .buttons = {"OK"}});
}

std::optional<Record> Saver::read(const std::string& file)
{
    const auto text = documents_.read(file);
    return text ? Record::parse(*text) : std::nullopt;
}

bool Saver::write(const std::string& file)
{
    return documents_.write(file, record_.toText());
}

} // namespace tesk
