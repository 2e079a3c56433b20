// The record's stored form: what a fresh one holds, and the way to and from JSON.
#include "game/record/record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace tesk {
namespace {

constexpr std::array freshStoredDials{1, 1, 1, 1, 1, 1};

// An empty table may be stored as an empty list.
bool hasTable(Json& document, const char* key)
{
    // Indexing creates an absent key as null, which fails the object test below, so parse gives
    // nothing for it.
    Json& table = document[key];
    if (table.is_array() && table.empty())
        table = Json::object();
    return table.is_object();
}

// The value under `key`, or null. One of the wrong type is taken out of the table.
Json typed(Json& table, std::string_view key, bool (Json::*isRightType)() const noexcept)
{
    const auto found = table.find(key);
    if (found == table.end())
        return nullptr;
    if (((*found).*isRightType)())
        return *found;
    // The table later becomes part of stored_, and toJson writes nothing over a flag that reads as
    // absent, so a bad value left here would go back to the file.
    table.erase(found);
    return nullptr;
}

std::optional<int> wholeNumber(const Json& value)
{
    constexpr double largest = 1e9;
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    // The bound is tested before the cast so that the result fits an int. 3.0 gives 3, while 2.5
    // and 2e9 give nothing.
    if (std::abs(number) > largest || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::string> readString(Json& table, const char* key)
{
    const Json value = typed(table, key, &Json::is_string);
    return value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
}

// A continue point that names no room still marks a game in progress, which must not be lost.
std::optional<Scene> readContinueScene(const Json& content)
{
    const Json stored = content.value("continue_scene", Json());
    if (stored.is_null() || stored == false)
        return std::nullopt;
    // "scene.escape.main_b" resumes there. "scene.title" is known but is no room, so it becomes
    // _main, as do an unknown name and a value such as true or a number.
    const auto scene = stored.is_string() ? sceneNamed(stored.get<std::string>()) : std::nullopt;
    return scene && isRoomScene(*scene) ? *scene : Scene::_main;
}

Json readList(const Json& table, const char* key)
{
    const Json value = table.value(key, Json());
    return value.is_array() ? value : Json::array();
}

// A key that was absent stays so for as long as its value is what absence means.
void write(Json& table, const char* key, const Json& value, const Json& whenAbsent)
{
    // With no isSESoundOn stored, sound off adds no key, but sound on adds one. A key that is
    // there is overwritten whatever the value.
    if (table.contains(key) || value != whenAbsent)
        table[key] = value;
}

// The lock's dials go over the first entries of the stored list, which is made whole when it is not.
void writeBookDials(Json& content, std::span<const int> dials)
{
    constexpr const char* key = "takara_angou_num";
    if (!content.contains(key) && std::ranges::count(dials, 1) == std::ssize(dials))
        return;
    Json& stored = content[key];
    if (!stored.is_array())
        stored = Json::array();
    // A stored list of two gets four ones here. The loop after it overwrites the first four
    // entries, so a stored fifth and sixth keep their values.
    for (std::size_t i = stored.size(); i < freshStoredDials.size(); ++i)
        stored.push_back(freshStoredDials[i]);
    for (std::size_t i = 0; i < dials.size(); ++i)
        stored[i] = dials[i];
}

Settings readSettings(Json& table)
{
    // An absent or mistyped sound key comes back as null, which is not equal to true, so it reads
    // as off although Settings itself defaults to on.
    return {.isSESoundOn = typed(table, "isSESoundOn", &Json::is_boolean) == true,
            .isBGMSoundOn = typed(table, "isBGMSoundOn", &Json::is_boolean) == true,
            .select_language = readString(table, "select_language"),
            .att_status = readString(table, "att_status")};
}

void writeSettings(Json& table, const Settings& setting)
{
    write(table, "isSESoundOn", setting.isSESoundOn, false);
    write(table, "isBGMSoundOn", setting.isBGMSoundOn, false);
    if (setting.select_language)
        table["select_language"] = *setting.select_language;
    if (setting.att_status)
        table["att_status"] = *setting.att_status;
}

} // namespace

Record::Record()
{
    // These flags equal 0 from the start; the rest stay absent, for which `is` fails even against
    // 0.
    for (const Flag flag : allFlags)
        if (isInFreshRecord(flag))
            set(flag, 0);
    stored_ = std::make_shared<const Json>(Json{
        {"appVersion", "1.0.0"},
        {"content", {{"item", Json::array()}, {"takara_angou_num", freshStoredDials}}},
        {"setting", {{"isSESoundOn", true}, {"isBGMSoundOn", true}}},
    });
}

void Record::resetContent()
{
    Record fresh;
    Json document = *stored_;
    // Unknown keys within the content go with the old progress, while the other top-level keys
    // stay.
    document["content"] = fresh.stored_->at("content");
    fresh.stored_ = std::make_shared<const Json>(std::move(document));
    fresh.setting = setting;
    *this = std::move(fresh);
}

std::optional<Record> Record::parse(const std::string& text)
{
    Json document = parseTable(text);
    if (!hasTable(document, "content") || !hasTable(document, "setting"))
        return std::nullopt;

    Record record;
    record.readContent(document["content"]);
    record.setting = readSettings(document["setting"]);
    // Moved in last, because the two readers above first take wrongly typed values out of the
    // document.
    record.stored_ = std::make_shared<const Json>(std::move(document));
    return record;
}

Json Record::toJson() const
{
    Json document = *stored_;
    writeContent(document["content"]);
    writeSettings(document["setting"], setting);
    return document;
}

std::string Record::toText() const
{
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw instead.
    return toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Record::readContent(Json& content)
{
    for (const Flag flag : allFlags) {
        const auto value = wholeNumber(typed(content, flagName(flag), &Json::is_number));
        // Assigning nothing matters: the record began fresh, with some flags at 0, and a flag
        // missing from the text has to become absent again.
        flags_[index(flag)] = value && canHold(flag, *value) ? value : std::nullopt;
    }

    // Uses addItem rather than obtain, which would set item flags over the ones just read.
    for (const Json& number : readList(content, "item"))
        if (const auto item = itemNumbered(wholeNumber(number).value_or(0)))
            addItem(*item);

    continueScene_ = readContinueScene(content);

    const Json hints = typed(content, "rewarded_hints", &Json::is_object);
    for (const auto& [hint, mark] : hints.items())
        if (mark == 1)
            unlockHint(hint);

    const Json dials = readList(content, "takara_angou_num");
    // [3, 0, 27, 5, 9, 9] gives 3, 1, 1, 5: letters out of range leave the fresh 1, and entries
    // after the fourth are not read.
    for (std::size_t i = 0; i < std::min(dials.size(), bookDials_.size()); ++i)
        if (const int letter = wholeNumber(dials[i]).value_or(0); letter >= 1 && letter <= bookLetters)
            bookDials_[i] = letter;
}

void Record::writeContent(Json& content) const
{
    for (const Flag flag : allFlags)
        if (const auto value = flags_[index(flag)])
            content[flagName(flag)] = *value;

    write(content, "item", items_, Json::array());
    writeBookDials(content, bookDials_);
    if (continueScene_)
        content["continue_scene"] = sceneName(*continueScene_);

    // Always written, which upgrades a record from before there were hints.
    Json& hints = content["rewarded_hints"] = Json::object();
    for (const std::string& hint : hints_)
        hints[hint] = 1;
}

} // namespace tesk
