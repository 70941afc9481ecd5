// Tests of the rectangle rules: which screen a window belongs on, holding it there, and the cascade
// of document windows.
#include <gtest/gtest.h>

#include <vector>

#include "framework/WindowRect.h"

namespace orvane {
namespace {

// A screen of 640 by 512 with a panel of 24 pixels along its bottom edge.
constexpr WindowRect kArea{0, 0, 640, 488};
constexpr FrameMargins kFrame{1, 20, 1, 1};

struct HoldCase {
    const char* name;
    WindowRect client;
    FrameMargins frame;
    WindowRect held;
};

TEST(WindowRect, HoldsAWindowWithItsFrameInsideTheArea) {
    const HoldCase cases[] = {
        {"inside, frame and all: as it is", {100, 80, 500, 380}, kFrame, {100, 80, 500, 380}},
        {"touching every edge with its frame", {1, 20, 639, 487}, kFrame, {1, 20, 639, 487}},
        // Closed at a scale of 1, started at 2: the rectangle is larger than the whole screen.
        {"larger than the area, placed off it", {401, 284, 1201, 884}, kFrame, {1, 20, 639, 487}},
        {"its bottom right off the area", {400, 300, 700, 500}, kFrame, {339, 287, 639, 487}},
        {"its top left off the area", {-50, -10, 250, 190}, kFrame, {1, 20, 301, 220}},
        {"only the title bar above the area", {100, 5, 300, 205}, kFrame, {100, 20, 300, 220}},
        {"wholly off the area", {3000, 2000, 3300, 2200}, kFrame, {339, 287, 639, 487}},
        {"wider only", {10, 40, -10 + 2000, 240}, kFrame, {1, 40, 639, 240}},
        {"no frame known: the client area alone", {401, 284, 1201, 884}, {}, {0, 0, 640, 488}},
        {"every coordinate at its end", {-32768, -32768, 32767, 32767}, {}, {0, 0, 640, 488}},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowRect held = HoldToArea(c.client, kArea, c.frame);
        EXPECT_EQ(held, c.held) << held.left << "," << held.top << "," << held.right << "," << held.bottom;
        const WindowRect framed{held.left - c.frame.left, held.top - c.frame.top, held.right + c.frame.right,
                                held.bottom + c.frame.bottom};
        EXPECT_TRUE(kArea.Contains(framed));
    }
}

TEST(WindowRect, AnAreaOnAnotherScreenIsUsedWhereTheWindowMostlyIs) {
    const std::vector<WindowRect> areas = {{0, 0, 1280, 1000}, {1280, 0, 2560, 1000}};
    struct Case {
        WindowRect window;
        std::size_t area;
    } cases[] = {
        {{100, 100, 900, 700}, 0},     {{1000, 100, 1800, 700}, 1},  // more of it on the second screen
        {{800, 100, 1600, 700}, 0},                                  // more of it on the first
        {{5000, 5000, 5400, 5300}, 0},                               // on none: the first
        {{-900, 100, -100, 700}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AreaFor(c.window, areas), c.area) << c.window.left;
    EXPECT_EQ(AreaFor({0, 0, 10, 10}, {}), 0u);
    // Held on the second screen, not pulled back to the first.
    EXPECT_EQ(HoldToArea({2000, 100, 2800, 700}, areas[1]), (WindowRect{1760, 100, 2560, 700}));
}

TEST(WindowRect, TheCascadeStepsDownFromTheTopLeftAndStartsOver) {
    const Cascade cascade({0, 0, 1200, 590}, 20);
    EXPECT_EQ(cascade.At(0), (WindowRect{0, 0, 900, 442}));
    EXPECT_EQ(cascade.At(1), (WindowRect{20, 20, 920, 462}));
    EXPECT_EQ(cascade.At(3), (WindowRect{60, 60, 960, 502}));
    // Room below for 148 pixels: seven steps of 20, then the top left again.
    EXPECT_EQ(cascade.Positions(), 8u);
    EXPECT_EQ(cascade.At(7), (WindowRect{140, 140, 1040, 582}));
    EXPECT_EQ(cascade.At(8), cascade.At(0));
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_TRUE(WindowRect({0, 0, 1200, 590}).Contains(cascade.At(i))) << i;
}

TEST(WindowRect, ACascadeInAnAreaOfItsOwnStartsAtItsTopLeft) {
    const Cascade cascade({10, 30, 410, 330}, 25);
    EXPECT_EQ(cascade.At(0), (WindowRect{10, 30, 310, 255}));
    EXPECT_EQ(cascade.Positions(), 4u);
    // An area too small for a step still has its one position; a step of 0 counts as 1.
    EXPECT_EQ(Cascade({0, 0, 40, 30}, 100).Positions(), 1u);
    EXPECT_EQ(Cascade({0, 0, 0, 0}, 0).At(5), (WindowRect{0, 0, 0, 0}));
}

TEST(WindowRect, ANewWindowTakesTheFirstFreePositionOfTheCascade) {
    const Cascade cascade({0, 0, 1200, 590}, 20);
    EXPECT_EQ(cascade.FirstFree({}), 0u);
    const std::vector<WindowRect> first = {cascade.At(0)};
    EXPECT_EQ(cascade.FirstFree(first), 1u);
    // The window at the second position was closed: a new one fills its place.
    const std::vector<WindowRect> gap = {cascade.At(0), cascade.At(2)};
    EXPECT_EQ(cascade.FirstFree(gap), 1u);
    // A window the user moved elsewhere takes no position.
    const std::vector<WindowRect> moved = {{300, 200, 700, 500}};
    EXPECT_EQ(cascade.FirstFree(moved), 0u);
    std::vector<WindowRect> full;
    for (std::size_t i = 0; i < cascade.Positions(); ++i) full.push_back(cascade.At(i));
    EXPECT_EQ(cascade.FirstFree(full), 0u);
    full.push_back(cascade.At(0));
    EXPECT_EQ(cascade.FirstFree(full), 1u);
}

}  // namespace
}  // namespace orvane
