// The mask pictures, which both touches and drawing consult. They are few and small, so all are kept.
#pragma once

#include "desktop/graphics/image.h"
#include "engine/metrics.h"
#include "engine/resources.h"

namespace tesk {

class Masks : public MaskReader {
public:
    explicit Masks(Resources& resources) : resources_(resources) {}

    bool letsThrough(const std::string& path, Vec2 fraction) override
    {
        return image(path).lightAt(fraction) >= 0.5;
    }

    const Image& image(const std::string& path)
    {
        const auto [entry, isNew] = images_.try_emplace(path);
        if (const auto file = isNew ? resources_.find(path) : std::nullopt)
            entry->second = Image::load(*file);
        return entry->second;
    }

private:
    Resources& resources_;
    std::map<std::string, Image> images_;
};

} // namespace tesk
