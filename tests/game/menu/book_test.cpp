/*
 * Swipes through a Book on a test engine and a clock moved by hand. The settings write down the
 * number of each page turned to and keep the node of each page made, so the tests can tell which
 * pages exist and where they lie.
 */
#include "game/menu/book.h"

#include "engine/engine_fixture.h"

namespace tesk {
namespace {

class PageSwiper : public EngineTest {
protected:
    // Two entries go on a page, so 5 and 6 entries both make three pages.
    Book::Settings settings(int entries)
    {
        return {.distance = W,
                .page_content_limit = 2,
                .total_content_limit = entries,
                .moveOnStartLsn = [this](int page) { heard += std::to_string(page); },
                .newPage = [this](Node group, int page) { pages[page] = group.addRect(screenRect); }};
    }

    void swipe(Vec2 by)
    {
        down(screenCentre);
        move(screenCentre + by);
        up(screenCentre + by);
    }

    // A node turns false once its page is removed, so only the living ones are listed.
    std::string existingPages() const
    {
        std::string numbers;
        for (const auto& [number, page] : pages)
            numbers += page ? std::to_string(number) : "";
        return numbers;
    }

    std::map<int, Node> pages;
};

TEST_F(PageSwiper, TurnsPastTheThresholdAndKeepsOnlyTheNeighbours)
{
    const Book book(root, clock, settings(5));
    // A drag must exceed 40 to turn: -40 stays and -41 turns. Drags beyond the first or last page
    // spring back, which leaves three turns, "232".
    const struct {
        double drag;
        int page;
        const char* existing;
    } swipes[] = {{100, 1, "12"},  {-40, 1, "12"}, {-41, 2, "123"}, {-41, 3, "23"},
                  {-100, 3, "23"}, {40, 3, "23"},  {41, 2, "123"}};
    for (const auto& [drag, page, existing] : swipes) {
        SCOPED_TRACE(drag);
        swipe({drag, 0});
        wait(400ms);
        EXPECT_EQ(book.getPageNum(), page);
        EXPECT_EQ(pages[page].contentBounds(), screenRect);
        EXPECT_EQ(existingPages(), existing);
    }
    EXPECT_EQ(heard, "232");
}

TEST_F(PageSwiper, APressHoldsATurningPageUntilTheRelease)
{
    const Book book(root, clock, settings(6));
    swipe({-50, 0});
    wait(50ms);
    down(screenCentre);
    // 50 ms into the turn the page is still on its way, hence the check that it is above 0.
    const double held = pages[2].contentBounds().left;
    wait(1s);
    EXPECT_GT(held, 0);
    EXPECT_EQ(pages[2].contentBounds().left, held);
    up(screenCentre);
    wait(400ms);
    EXPECT_EQ(pages[2].contentBounds(), screenRect);
}

TEST_F(PageSwiper, AnUprightBookStartsNoLaterThanItsLastPageAndStopsWhenCleaned)
{
    Book::Settings upright = settings(6);
    upright.mode = Book::Mode::y;
    // Six entries make three pages, so a start at 5 is brought down to 3.
    upright.page_num = 5;
    root.addTouchArea(fullScreen).onRelease(note("below"));
    Book book(root, clock, upright);
    EXPECT_EQ(pages[3].contentBounds(), screenRect);

    swipe({0, 60});
    wait(400ms);
    book.clean();
    swipe({0, 60});
    wait(400ms);
    EXPECT_EQ(pages[2].contentBounds(), screenRect);
    EXPECT_EQ(heard, "2");
}

} // namespace
} // namespace tesk
