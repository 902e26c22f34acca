/*
 * Tests for NotificationList, a list of timed messages laid out in a fixed number of rows. push
 * returns the new item's index in items. Each item slides and fades in, is pushed out of the top
 * when the rows are full, and leaves once its display time is over. rowSlots maps each row to the
 * index of the item shown there, or -1 when the row is empty. update(now) advances the animations
 * and removes items whose fade-out has ended; when an item is removed, the last item moves into
 * its index.
 */
#include "engine/notifications.h"

#include <gtest/gtest.h>

namespace {

// Two rows and one second of display, so a third message already overflows and the timeout tests
// stay short.
NotificationList twoRows() {
    NotificationList list;
    list.rows = 2;
    list.displaySeconds = 1.0f;
    return list;
}

TEST(Notifications, PushIntoFullListPushesTopOut) {
    NotificationList list = twoRows();
    // push returns the item's index in items, so the three calls give 0, 1 and 2.
    EXPECT_EQ(list.push({"a", 1, 0}, "one", 0.0), 0u);
    EXPECT_EQ(list.push({"b", 2, 0}, "two", 0.1), 1u);
    EXPECT_EQ(list.push({"c", 3, 0}, "three", 0.5), 2u);
    // Row -1 marks an item pushed off the top; it fades out from the time of the push that
    // displaced it.
    EXPECT_EQ(list.items[0].row, -1);
    EXPECT_TRUE(list.items[0].leaving);
    EXPECT_EQ(list.items[0].leaveStart, 0.5);
    EXPECT_EQ(list.items[1].row, 0);
    EXPECT_EQ(list.items[1].moveStart, 0.5);
    EXPECT_EQ(list.items[2].row, 1);
    // rowSlots holds indices into items: row 0 shows items[1] ("b") and row 1 shows items[2]
    // ("c").
    EXPECT_EQ(list.rowSlots, (std::vector<std::int32_t>{1, 2}));
}

TEST(Notifications, FadesInAndRemovalMovesLastIntoPlace) {
    NotificationList list = twoRows();
    list.push({"a", 1, 0}, "one", 0.0);
    list.update(0.1);
    EXPECT_EQ(list.items[0].alpha, 127);  // half-way through the eased fade-in
    EXPECT_FLOAT_EQ(list.items[0].moveProgress, 0.5f);
    list.update(0.25);
    EXPECT_EQ(list.items[0].alpha, 255);
    list.push({"b", 2, 0}, "two", 0.3);
    list.push({"c", 3, 0}, "three", 0.4);  // pushes "a" out: it leaves from 0.4
    // After "a" is removed, "c" moves from index 2 into index 0.
    list.update(0.65);                     // past its fade-out: removed
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].title, "c");
    // Row 0 still shows "b" at index 1, and row 1 now points at index 0, where "c" moved.
    EXPECT_EQ(list.rowSlots, (std::vector<std::int32_t>{1, 0}));
    // The titles here are empty, yet kind 3 is still found, so the match does not depend on the
    // title.
    EXPECT_FALSE(list.containsKind({"", 1, 0}));
    EXPECT_TRUE(list.containsKind({"", 3, 0}));
}

TEST(Notifications, SecondSlideAnimatesToo) {
    NotificationList list = twoRows();
    list.push({"a", 1, 0}, "one", 0.0);
    list.push({"b", 2, 0}, "two", 0.0);
    // Both first slides began at 0.0 and are finished by 0.3, so the next slide starts from a
    // settled state.
    list.update(0.3);  // the first slides are over
    list.push({"c", 3, 0}, "three", 0.4);
    list.update(0.5);
    // The slide of "b" started at 0.4, so 0.1 s later it is half done, just like the first slide
    // in the test above.
    EXPECT_FLOAT_EQ(list.items[1].moveProgress, 0.5f);
}

TEST(Notifications, MessageLeavesAfterDisplayTime) {
    NotificationList list = twoRows();
    list.push({"a", 1, 0}, "one", 0.0);
    // This is past the 1.0 s display time, so the item has started to leave but has not faded out
    // yet.
    list.update(1.05);
    EXPECT_TRUE(list.items[0].leaving);
    list.update(1.3);
    EXPECT_TRUE(list.items.empty());
    // Once the last item is gone, every row slot goes back to -1.
    EXPECT_EQ(list.rowSlots, (std::vector<std::int32_t>{-1, -1}));
    // A default list with no items contains no kind, even the default one.
    EXPECT_FALSE(NotificationList{}.containsKind({}));
}

}  // namespace
