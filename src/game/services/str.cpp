#include "game/services/str.h"

#include "engine/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tesk {
namespace {

bool isLanguage(std::string_view code)
{
    return std::ranges::count(Str::getAllLanguageTypes(), code) > 0;
}

std::string detectLanguage(const DeviceInfo& device)
{
    // The language code alone does not tell the two Chinese scripts apart; a phone's own setting does. In
    // the simulator, as on the desktop, the language code decides.
    if (device.platform != PlatformName::desktop && !device.isSimulator) {
        const std::string& tag =
            device.platform == PlatformName::ios ? device.uiLanguage : device.localeIdentifier;
        if (tag.find("zh") != std::string::npos)
            return tag.find("Hans") != std::string::npos ? "zh_Hans" : "zh_Hant";
    }
    return isLanguage(device.language) ? device.language : "en";
}

} // namespace

Str::Str(Resources& resources, const DeviceInfo& device, const std::optional<std::string>& stored)
    : resources_(resources), platform_(device.platform)
{
    // A stored code of a language that the game lacks would leave every text empty, so it counts as none.
    setSelectLang(stored && isLanguage(*stored) ? *stored : detectLanguage(device));
    setFont();
}

const std::array<std::string_view, 18>& Str::getAllLanguageTypes()
{
    static constexpr std::array<std::string_view, 18> codes{"en", "es", "pt",      "de",      "fr", "it",
                                                            "ru", "nl", "tr",      "ar",      "hi", "th",
                                                            "vi", "id", "zh_Hant", "zh_Hans", "ko", "ja"};
    return codes;
}

void Str::setSelectLang(const std::string& code)
{
    language_ = code;
    texts_.clear();
    // The code may come from a save file, so only a known one becomes part of a path.
    if (!isLanguage(code))
        return;
    const Json table = jsonToTable(resources_, "text/" + code + ".json");
    for (const auto& [key, value] : table.items())
        if (value.is_string())
            texts_[key] = value.get<std::string>();
}

std::string Str::text(std::string_view key) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() ? "" : found->second;
}

void Str::setFont()
{
    const bool isChinese = language_ == "zh_Hans" || language_ == "zh_Hant";
    font_ = isChinese ? "font/DroidSansFallback.ttf" : usualFont;
}

TextStyle Str::style(double size, double width, Align align) const
{
    return {.font = font_, .size = size, .width = width, .align = align};
}

Align Str::paragraphAlign() const
{
    return language_ == "ar" && platform_ == PlatformName::ios ? Align::right : Align::left;
}

Align Str::trailingAlign() const
{
    return language_ == "ar" && platform_ == PlatformName::android ? Align::left : Align::right;
}

} // namespace tesk
