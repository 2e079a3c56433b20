/*
 * Shows an obtained item as three children of one group, and blocks touches with a separate cover.
 * The cover is switched by moving it, not by adding or removing it. The group is created before
 * the cover, following the order of the members, which puts the cover above the panels.
 */
#include "game/hud/on_panel.h"

#include "game/services/str.h"

namespace tesk {
namespace {

constexpr Color backdropGrey{10 / 255.0, 10 / 255.0, 10 / 255.0};
constexpr Vec2 pictureCentre{W / 2, 115};
constexpr Vec2 nameCorner{0, 202};

} // namespace

OnPanel::OnPanel(Node group, const Str& str)
    : str_(str), panels_(group.addGroup()), cover_(group.addTouchArea(fullScreen).swallowTouches())
{
    hideCover();
}

void OnPanel::getItem(const std::string& img, Vec2 size, const std::string& name, Action hideOnComplete)
{
    const auto dismiss = [this, hideOnComplete] {
        // The panels go first, so a callback that presents the next item does not have it cleared
        // away.
        dismissPanels();
        if (hideOnComplete)
            hideOnComplete();
    };
    panels_.addRect(fullScreen, backdropGrey).setAlpha(0.7).swallowTouches();
    panels_.addPicture(img, centred(pictureCentre, size.x, size.y)).named("itemGet").onRelease(dismiss);
    panels_.addText(name, str_.style(20, W, Align::centre), nameCorner, anchor::topLeft).setAlpha(0.8);
}

void OnPanel::getItem(Item item, Vec2 size, Action hideOnComplete)
{
    getItem(itemPicture(item), size, str_.text(itemNameKey(item)), std::move(hideOnComplete));
}

void OnPanel::showCover()
{
    cover_.setY(screenCentre.y);
}

void OnPanel::hideCover()
{
    cover_.setY(-H);
}

bool OnPanel::isCovering() const
{
    // Exact comparison works because showCover writes this very value.
    return cover_.y() == screenCentre.y;
}

} // namespace tesk
