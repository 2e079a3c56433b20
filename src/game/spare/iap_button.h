// The view of the donation panel: a heading, three prices with their buttons, and a close button.
#pragma once

#include "engine/node.h"
#include "engine/platform/device.h"

#include <array>

namespace tesk {

class Sound;
class Str;

using ProductIdentifiers = std::array<std::string, 3>;

class IAPButton {
public:
    struct Listeners {
        std::function<void(const std::string& product)> purchase;
        Action close;
    };

    // To tools a purchase button has its product's identifier for a name, and the close button is "iapClose".
    IAPButton(Node parent, const Str& str, Sound& sound, PlatformName platform,
              const ProductIdentifiers& products, const Listeners& listeners);

    // After a change of language.
    void setText();
    // Puts the purchased mark in the place of that product's button.
    void markOwned(const std::string& product);

private:
    struct Offer {
        Node button, mark;
    };

    const Str& str_;
    PlatformName platform_;
    Node textGrp_;
    std::vector<Offer> offers_;
};

} // namespace tesk
