/*
 * Builds the donation panel and passes its taps to the listeners. The buttons are made once, while
 * the texts sit in a group of their own that setText can empty and fill again without touching
 * them. The offers keep the order of the products, and that index gives both the place and the
 * text key.
 */
#include "game/spare/iap_button.h"

#include "engine/widgets.h"
#include "game/services/sound.h"
#include "game/services/str.h"

#include <fmt/core.h>

namespace tesk {
namespace {

// Offers count from 0.
Vec2 offerCentre(std::size_t offer)
{
    // The three offers stand at x 120, 240 and 360.
    return {120 * double(offer + 1), 210};
}

} // namespace

IAPButton::IAPButton(Node parent, const Str& str, Sound& sound, PlatformName platform,
                     const ProductIdentifiers& products, const Listeners& listeners)
    : str_(str), platform_(platform)
{
    const Node view = parent.addGroup();
    view.addRect(fullScreen).setAlpha(0.8).swallowTouches();
    textGrp_ = view.addGroup().named("textGrp");
    addButton(view,
              ImageButton{"iapClose", "img/itemPanel/peke_w_5050.png", "img/itemPanel/peke_over_5050.png",
                          centred({430, 50}, 50, 50), released([&sound, close = listeners.close] {
                              sound.play(Se::button_sound);
                              close();
                          })});

    for (const std::string& product : products) {
        // The size before the push is the index of the offer being added.
        const Place place = centred(offerCentre(offers_.size()), 100, 50);
        const auto buy = released([product, purchase = listeners.purchase] { purchase(product); });
        offers_.push_back({addButton(view, ImageButton{product, "img/UI/donation_1.png",
                                                       "img/UI/donation_2.png", place, buy}),
                           view.addPicture("img/UI/donation_3.png", place).hide()});
    }
    setText();
}

void IAPButton::setText()
{
    // Without this the new language would be written over the old one.
    textGrp_.removeChildren();
    textGrp_.addText(str_.text("text_donate"), str_.style(17, W, Align::centre), {W / 2, 120});
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        // The keys count from 1: the first offer is "donation_1_ios" on iOS and "donation_1"
        // elsewhere.
        const auto key = fmt::format("donation_{}{}", i + 1, platform_ == PlatformName::ios ? "_ios" : "");
        textGrp_.addText(str_.text(key), str_.style(19), offerCentre(i));
    }
}

void IAPButton::markOwned(const std::string& product)
{
    // The button's id is the product it was made with; an unknown product changes nothing.
    for (const Offer& offer : offers_)
        if (offer.button.id() == product) {
            offer.mark.show();
            offer.button.hide();
        }
}

} // namespace tesk
