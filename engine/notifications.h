// A stack of short on-screen messages, "title: text", each fading in, sliding up
// one line, staying a while and fading out; a push into a full stack pushes the
// oldest out at the top.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <string>
#include <vector>

struct BitmapFont;

struct NotificationHeader {
    std::string title;
    std::int32_t kind = 0;
    std::uint32_t colour = 0;  // RGBA, red in the low byte; the alpha is not used
};

struct Notification {
    std::string title;
    std::int32_t kind = 0;
    std::uint32_t colour = 0;
    std::string text;
    std::int32_t row = 0;  // 0 at the top; -1 once pushed out
    bool leaving = false;
    bool appearDone = false;
    bool leaveDone = false;
    bool moveDone = false;
    double created = 0.0;
    double appearStart = 0.0;
    double leaveStart = -1.0;
    double moveStart = 0.0;
    std::uint8_t alpha = 0;
    float moveProgress = 1.0f;  // 1 at the start of a slide, 0 at its end
};

struct NotificationList {
    std::vector<Notification> items;
    float displaySeconds = 3.0f;
    std::int32_t rows = 4;  // at least 1
    std::vector<std::int32_t> rowSlots;  // index in items per row, -1 when free

    std::uint32_t push(const NotificationHeader& header, const std::string& text, double now);
    bool containsKind(const NotificationHeader& header) const;
    void update(double now);
    void draw(Vec2 origin, BitmapFont& font, std::uint16_t sortKey);
    void clear();
};
