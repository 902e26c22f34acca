/*
 * Keeps a list of on-screen messages, each with its own row on the screen. Each message fades in,
 * fades out and slides up by line by using three timed animations, and all of them use the same
 * easing curve. rowSlots maps each row to a message's index in items, and push and update must
 * keep that map in step as messages shift and are removed. Call push to add a message, update once
 * per frame to move the animations forward and remove finished messages, and then draw.
 */
#include "engine/notifications.h"

#include "engine/bitmap_font.h"

#include <algorithm>
#include <cmath>

namespace {

// Each animation, whether appear, leave or slide, lasts this long.
constexpr double animationSeconds = 0.2;

// -1 before the start and after the final step; the progress 0..1 in between;
// exactly 1 once, at the first call at or after the end.
float animation(double start, bool& done, double now) {
    // The default leaveStart of -1 makes a message that is not leaving skip this animation.
    if (start < 0.0 || now < start || done) return -1.0f;
    if (now < start + animationSeconds) return float((now - start) / animationSeconds);
    done = true;
    return 1.0f;
}

float easeInOut(float t) {
    if (t >= 1.0f) return 1.0f;
    const float u = 2.0f * t;
    return u < 1.0f ? 0.5f * u * u : -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

// A new slide animates even when an earlier one has finished.
void startSlide(Notification& n, double now) {
    // A row of -1 marks the message as pushed out of the rows, and draw then places it above row
    // 0.
    n.row = -1;
    n.moveProgress = 1.0f;
    n.moveStart = now;
    n.moveDone = false;
}

}  // namespace

std::uint32_t NotificationList::push(const NotificationHeader& header, const std::string& text, double now) {
    // The map is sized only on the first push after construction or clear, so a later change to
    // rows takes effect only after clear.
    if (rowSlots.empty()) rowSlots.assign(std::size_t(rows), -1);
    // The new row is one past the lowest occupied row, so a gap left higher up is not reused. For
    // example, with rows 0 and 2 taken, the new message goes to row 3.
    std::int32_t row = 0;
    for (std::int32_t r = 0; r < rows; ++r)
        if (rowSlots[std::size_t(r)] >= 0) row = r + 1;
    // The bottom row is taken, so every message moves up one row and the new message takes the
    // bottom row.
    if (row >= rows) {
        if (rowSlots[0] >= 0) {
            Notification& top = items[std::size_t(rowSlots[0])];
            if (!top.leaving) {
                top.alpha = 255;
                top.leaving = true;
                top.leaveStart = now;
            }
            startSlide(top, now);
        }
        for (std::int32_t r = 1; r < rows; ++r) {
            const std::int32_t slot = rowSlots[std::size_t(r)];
            if (slot >= 0) {
                Notification& n = items[std::size_t(slot)];
                if (!n.leaving) n.alpha = 255;
                startSlide(n, now);
                n.row = r - 1;
            }
            rowSlots[std::size_t(r - 1)] = slot;
        }
        row = rows - 1;
    }
    Notification n;
    n.title = header.title;
    n.kind = header.kind;
    n.colour = header.colour;
    n.text = text;
    n.row = row;
    // The new message starts its appear and slide animations at once, and its moveProgress default
    // of 1 makes it start one line below where it comes to rest.
    n.created = n.appearStart = n.moveStart = now;
    items.push_back(std::move(n));
    const auto index = static_cast<std::uint32_t>(items.size() - 1);
    rowSlots[std::size_t(row)] = std::int32_t(index);
    return index;
}

bool NotificationList::containsKind(const NotificationHeader& header) const {
    return std::any_of(items.begin(), items.end(), [&](const Notification& n) { return n.kind == header.kind; });
}

void NotificationList::update(double now) {
    for (std::size_t i = 0; i < items.size();) {
        Notification& n = items[i];
        const float appear = animation(n.appearStart, n.appearDone, now);
        const float leave = animation(n.leaveStart, n.leaveDone, now);
        const float move = animation(n.moveStart, n.moveDone, now);
        if (appear >= 0.0f) n.alpha = std::uint8_t(std::floor(easeInOut(appear) * 255.0f));
        // Leave runs after appear, so while the two overlap the fade-out sets alpha.
        if (leave >= 0.0f) n.alpha = std::uint8_t(std::floor(easeInOut(1.0f - leave) * 255.0f));
        if (move >= 0.0f) n.moveProgress = 1.0f - move;
        if (n.leaving && now > n.leaveStart + animationSeconds) {
            if (n.row >= 0) rowSlots[std::size_t(n.row)] = -1;
            // This is a swap-remove. The last message fills the hole, its row slot is pointed at
            // its new index, and i stays the same so that the moved message is handled in this
            // same pass.
            if (i + 1 != items.size()) {
                n = std::move(items.back());
                if (n.row >= 0) rowSlots[std::size_t(n.row)] = std::int32_t(i);
            }
            items.pop_back();
            continue;
        }
        // Once a message starts leaving, its fade begins on the next update, because that update
        // is the first call after leaveStart.
        if (!n.leaving && now > n.created + displaySeconds) {
            n.leaving = true;
            n.leaveStart = now;
        }
        ++i;
    }
}

void NotificationList::draw(Vec2 origin, BitmapFont& font, std::uint16_t sortKey) {
    const float h = font.lineHeight(40.0f);
    for (const Notification& n : items) {
        const std::string line = n.title + ": " + n.text;
        TextDesc desc;
        desc.text = line;
        // A message at rest (progress 0) is drawn row − 1 lines below the origin, and a slide
        // starts one line lower. For example, a message at row 2 starts at 2h and rests at 1h.
        desc.position = {origin.x, origin.y + (float(n.row) + n.moveProgress - 1.0f) * h};
        desc.size = 40.0f;
        desc.anchor = Anchor::CentreX | Anchor::CentreY;
        // The body text is white, with the message's alpha in the top byte.
        desc.colour = std::uint32_t(n.alpha) << 24 | 0xffffff;
        desc.sortKey = sortKey;
        // The first title.size()+1 characters, which are the title and its colon, take the
        // header's RGB with the message's alpha.
        desc.spans = {{0, std::int32_t(n.title.size()) + 1, (n.colour & 0xffffff) | std::uint32_t(n.alpha) << 24}};
        font.drawText(desc);
    }
}

// Emptying rowSlots makes the next push size it again from rows.
void NotificationList::clear() {
    items.clear();
    rowSlots.clear();
}
