// Rectangle rules for windows on a desktop.
#include "framework/WindowRect.h"

#include <algorithm>

namespace orvane {

namespace {

// Both sides must be positive before multiplying: rectangles apart in both directions give two
// negative sides, whose product would look like an overlap.
long long Overlap(const WindowRect& a, const WindowRect& b) {
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// One side's position moved the least distance that brings [from, from + length) into
// [low, high); a length larger than the room keeps the start at low.
int HoldSpan(int from, int length, int low, int high) {
    // The low edge is applied last and so wins. In 0 to 1000, a length of 300 at 900 moves to 700;
    // a length of 1200 gives -200, then 0.
    if (from + length > high) from = high - length;
    return std::max(from, low);
}

}  // namespace

std::size_t AreaFor(const WindowRect& window, std::span<const WindowRect> areas) {
    std::size_t best = 0;
    long long most = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const long long overlap = Overlap(window, areas[i]);
        // Strictly greater, so the earlier area wins a tie.
        if (overlap > most) {
            most = overlap;
            best = i;
        }
    }
    return best;
}

WindowRect HoldToArea(const WindowRect& client, const WindowRect& area, const FrameMargins& frame) {
    const WindowRect framed{client.left - frame.left, client.top - frame.top, client.right + frame.right,
                            client.bottom + frame.bottom};
    if (area.Contains(framed)) return client;
    // The inner max keeps the upper bound at 0 or more when the frame is wider than the area,
    // since std::clamp needs its bounds in order.
    const int width = std::clamp(client.Width(), 0, std::max(0, area.Width() - frame.left - frame.right));
    const int height = std::clamp(client.Height(), 0, std::max(0, area.Height() - frame.top - frame.bottom));
    // The outer edge of the frame is what is held; the margin is added back for the result. With a
    // margin of 4 and an area from 0, a client left of -10 becomes an outer -14, then 0, then a
    // client left of 4.
    const int left =
        HoldSpan(client.left - frame.left, width + frame.left + frame.right, area.left, area.right);
    const int top =
        HoldSpan(client.top - frame.top, height + frame.top + frame.bottom, area.top, area.bottom);
    return WindowRect{left + frame.left, top + frame.top, left + frame.left + width,
                      top + frame.top + height};
}

// A step of at least 1 keeps the division by m_step valid.
Cascade::Cascade(const WindowRect& area, int step)
    : m_area(area),
      m_step(std::max(1, step)),
      m_width(std::max(0, area.Width() * 3 / 4)),
      m_height(std::max(0, area.Height() * 3 / 4)) {
    // The tighter direction sets the count. An 800 by 600 area has windows of 600 by 450, leaving
    // 200 and 150; a step of 20 gives 150 / 20 + 1 = 8 positions, the last at offset 140.
    const int room = std::min(area.Width() - m_width, area.Height() - m_height);
    m_positions = static_cast<std::size_t>(std::max(0, room / m_step)) + 1;
}

WindowRect Cascade::At(std::size_t index) const {
    const int offset = static_cast<int>(index % m_positions) * m_step;
    const int left = m_area.left + offset, top = m_area.top + offset;
    return WindowRect{left, top, left + m_width, top + m_height};
}

std::size_t Cascade::FirstFree(std::span<const WindowRect> taken) const {
    for (std::size_t i = 0; i < m_positions; ++i) {
        const WindowRect slot = At(i);
        // Only the top left counts, so a resized window still holds its position.
        const bool used = std::any_of(taken.begin(), taken.end(), [&](const WindowRect& r) {
            return r.left == slot.left && r.top == slot.top;
        });
        if (!used) return i;
    }
    // With every position used, the count of windows picks one: 9 windows over 8 positions give
    // position 1.
    return taken.size() % m_positions;
}

}  // namespace orvane
