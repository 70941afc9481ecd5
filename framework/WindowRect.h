// Rectangle rules for windows on a desktop: keeping a top-level window on a screen's available
// area, and the cascade of document windows inside the main window.
#pragma once

#include <cstddef>
#include <span>

namespace orvane {

// A rectangle in pixels; right and bottom exclusive.
struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(const WindowRect& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }
    bool operator==(const WindowRect&) const = default;
};

// What a window manager's frame adds around a window's client area on each side.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The index of the area (a screen's available area) a window belongs on: the one its rectangle
// overlaps most, or the first one when it overlaps none. 0 for an empty list.
std::size_t AreaFor(const WindowRect& window, std::span<const WindowRect> areas);

// A client rectangle held inside an area together with its frame: one that lies in the area with
// its frame is returned as it is; otherwise its size is held to what the area leaves beside the
// frame, and it is moved the least distance that brings it, frame and all, into the area.
WindowRect HoldToArea(const WindowRect& client, const WindowRect& area, const FrameMargins& frame = {});

// The cascade of document windows in an area of the main window: each window three quarters of
// the area's width and height, the first at the area's top left, each next one `step` pixels
// further right and down, starting over at the top left when the next would leave the area.
class Cascade {
public:
    Cascade(const WindowRect& area, int step);

    // The rectangle of the window at this position of the cascade, counted from 0.
    WindowRect At(std::size_t index) const;
    // The first position whose top left no rectangle in `taken` has: where a new window goes.
    std::size_t FirstFree(std::span<const WindowRect> taken) const;
    // The number of positions before the cascade starts over.
    std::size_t Positions() const { return m_positions; }

private:
    WindowRect m_area;
    int m_step;
    int m_width, m_height;
    std::size_t m_positions;
};

}  // namespace orvane
