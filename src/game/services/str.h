// The game's texts in the selected language, and the font that suits it.
#pragma once

#include "engine/display_list.h"
#include "engine/platform/device.h"

#include <array>
#include <map>
#include <string_view>

namespace tesk {

class Resources;

class Str {
public:
    // The font of every language but Chinese, and of the labels that are never translated.
    static constexpr const char* usualFont = "font/mplus-1m-regular.ttf";

    // Selects the stored language, or without one of the 18 the device's, and chooses its font.
    Str(Resources& resources, const DeviceInfo& device, const std::optional<std::string>& stored);
    Str(const Str&) = delete;

    // In the order of the language picker.
    static const std::array<std::string_view, 18>& getAllLanguageTypes();

    const std::string& getSelectLang() const { return language_; }
    // Leaves the font as it is: call `setFont`, and then rebuild what is on show.
    void setSelectLang(const std::string& code);

    // Empty when the language has no such text.
    std::string text(std::string_view key) const;

    void setFont();
    const std::string& getFont() const { return font_; }
    // A style in the current font.
    TextStyle style(double size, double width = 0, Align align = Align::left) const;

    // Running text stands on the left, except for Arabic on iOS.
    Align paragraphAlign() const;
    // The opposite margin is the right, except for Arabic on Android.
    Align trailingAlign() const;

private:
    Resources& resources_;
    PlatformName platform_;
    std::string language_, font_;
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace tesk
