/*
 * Walks the donation panel through buying, restoring and consuming with both stores. Donations
 * opens a panel, lets the store answer, and records the states that reach the callback. Purchases
 * outlive the panel, because the store belongs to the rig, so opening it again restores them. Each
 * path must end with the tap flag cleared and the spinner stopped, or the panel would stay
 * blocked.
 */
#include "game/spare/iap.h"

#include "game/spare/spare_fixture.h"

namespace tesk {
namespace {

using enum TransactionState;

struct Donations : Rig {
    explicit Donations(PlatformName platform, bool online = true) : Rig({.platform = platform})
    {
        // Must come before open(), so that the panel already meets a missing connection when it is
        // built.
        isOnline = online;
        open();
    }

    // Only the small donation has a callback.
    void open()
    {
        // Does the game's part: it releases the tap flag and marks the button as owned. It reaches
        // the panel through this, so it also serves a panel built later.
        const auto onSmall = [this](TransactionState state) {
            states.push_back(state);
            panel->isPurchaseButtonTap = false;
            panel->ownedButton("small");
        };
        layer.removeChildren();
        panel.emplace(layer, IAP::Needs{desktop.store, desktop.device.info().platform, str, sound, spinner},
                      IAP::Options{{"small", "medium", "large"}, {{"small", onSmall}}});
        wait(1s);
        panel->view();
        wait(1s);
    }

    void buy(const std::string& product, int button)
    {
        ASSERT_TRUE(touch(product));
        ASSERT_TRUE(desktop.dialogs.current());
        desktop.dialogs.answer(button);
    }

    std::optional<IAP> panel;
    std::vector<TransactionState> states;
};

TEST(Donation, IsBoughtOnceAndRestoredWithEitherStore)
{
    for (const PlatformName platform : {PlatformName::ios, PlatformName::android}) {
        const bool isApple = platform == PlatformName::ios;
        Donations rig(platform);
        rig.buy("small", 1);
        EXPECT_EQ(rig.spinner.isSpinning(), isApple);
        // While a purchase is under way, another product opens no dialog, and hide() does not take
        // the panel down: its cross can still be touched afterwards.
        rig.touch("large");
        EXPECT_FALSE(rig.desktop.dialogs.current());
        rig.panel->hide();

        rig.wait(1s);
        EXPECT_FALSE(rig.touch("small"));
        EXPECT_TRUE(rig.touch("iapClose"));
        EXPECT_TRUE(rig.showsNothing());

        rig.open();
        rig.panel->consumePurchase("small");
        rig.wait(1s);
        EXPECT_EQ(rig.states,
                  (isApple ? std::vector{purchased, restored} : std::vector{purchased, restored, consumed}));
    }
}

TEST(Donation, EndsWhenCancelledOrWithoutACallback)
{
    Donations rig(PlatformName::ios);
    // Button 2 cancels. Medium is really bought, but it has no callback to clear the flag, so the
    // panel must do that itself.
    for (const auto& [product, button] : {std::pair{"small", 2}, {"medium", 1}}) {
        rig.buy(product, button);
        rig.wait(1s);
        EXPECT_FALSE(rig.panel->isPurchaseButtonTap || rig.spinner.isSpinning()) << product;
    }
    EXPECT_TRUE(rig.states.empty());
}

TEST(Donation, CopesWithAStartOffline)
{
    Donations google(PlatformName::android, false);
    EXPECT_TRUE(google.touch("small"));
    EXPECT_FALSE(google.panel->isActive() || google.panel->isPurchaseButtonTap);

    Donations apple(PlatformName::ios, false);
    EXPECT_TRUE(apple.touch("small"));
    apple.wait(1s);
    EXPECT_FALSE(apple.panel->isPurchaseButtonTap || apple.spinner.isSpinning());
    apple.isOnline = true;
    // Showing the panel again once online is enough to make the products buyable, without building
    // a new one.
    apple.panel->view();
    apple.wait(1s);
    apple.buy("small", 1);
    apple.wait(1s);
    EXPECT_EQ(apple.states, std::vector{purchased});
}

} // namespace
} // namespace tesk
