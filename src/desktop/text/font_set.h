// The game's font files as a Pango context that sees none of the system's fonts or settings.
#pragma once

#include "desktop/owned.h"

#include <pango/pango.h>

#include <map>
#include <string>

namespace tesk {

class Resources;

class FontSet {
public:
    // They share most Han characters, and each draws them in its own country's forms.
    static constexpr const char* japanese = "font/mplus-1m-regular.ttf";
    static constexpr const char* chinese = "font/DroidSansFallback.ttf";

    explicit FontSet(Resources& resources);

    PangoContext* context() const { return context_.get(); }
    // A family list for Pango: the font at that resource path, then those that fill its gaps.
    std::string families(const std::string& path) const;

private:
    std::map<std::string, std::string> familyByPath_;
    Owned<PangoContext, g_object_unref> context_;
};

} // namespace tesk
