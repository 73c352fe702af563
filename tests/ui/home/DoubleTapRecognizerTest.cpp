/*
 * Plays short scripts of presses and releases, with made-up places and timestamps, into a fresh
 * recognizer and counts the double taps it reports. A press passes on just its place, while a
 * release passes place and time and may answer that a double tap is complete. The table covers
 * slow, distant, dragged, repeated, doubled and orphaned taps.
 */
#include "ui/home/DoubleTapRecognizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace gs {
namespace {

struct Touch {
    bool press;
    QPointF at;
    quint64 ms;
};

// Feeds the presses and releases in order; how many double taps they made.
int doubleTaps(const std::vector<Touch>& touches) {
    // The limits are 400 for time and 10 for distance. In the slow case the releases come at 50
    // and 451, which is 401 apart, so the pair just misses.
    DoubleTapRecognizer recognizer(400, 10);
    int count = 0;
    for (const Touch& touch : touches) {
        if (touch.press)
            recognizer.press(touch.at);
        else if (recognizer.release(touch.at, touch.ms))
            ++count;
    }
    return count;
}

TEST(DoubleTapRecognizer, TwoTapsCloseInTimeAndPlaceMakeOneDoubleTap) {
    const QPointF a(100, 100);
    // About 5.8 from a, inside the limit of 10, while far is 100 away.
    const QPointF beside(105, 103);
    const QPointF far(200, 100);
    const struct {
        const char* what;
        std::vector<Touch> touches;
        int doubles;
    } cases[] = {
        {"two quick taps", {{true, a, 0}, {false, a, 50}, {true, a, 150}, {false, a, 200}}, 1},
        {"the same timestamps, as a test sends them", {{true, a, 7}, {false, a, 7}, {true, a, 7}, {false, a, 7}}, 1},
        {"the second a little aside", {{true, a, 0}, {false, a, 50}, {true, beside, 150}, {false, beside, 200}}, 1},
        {"too slow", {{true, a, 0}, {false, a, 50}, {true, a, 400}, {false, a, 451}}, 0},
        {"too far apart", {{true, a, 0}, {false, a, 50}, {true, far, 150}, {false, far, 200}}, 0},
        {"a drag first", {{true, a, 0}, {false, far, 50}, {true, far, 150}, {false, far, 200}}, 0},
        {"three taps",
         {{true, a, 0}, {false, a, 50}, {true, a, 100}, {false, a, 150}, {true, a, 200}, {false, a, 250}},
         1},
        {"four taps",
         {{true, a, 0},
          {false, a, 10},
          {true, a, 20},
          {false, a, 30},
          {true, a, 40},
          {false, a, 50},
          {true, a, 60},
          {false, a, 70}},
         2},
        // One press and release seen by two items, or as a touch and then as its mouse event.
        {"each seen twice",
         {{true, a, 0},
          {true, a, 0},
          {false, a, 50},
          {false, a, 50},
          {true, a, 150},
          {true, a, 150},
          {false, a, 200},
          {false, a, 200}},
         1},
        {"a release without its press", {{false, a, 0}, {true, a, 50}, {false, a, 60}}, 0},
    };
    // A finished pair is used up: a third tap begins a new pair, so three taps count one and four
    // count two.
    for (const auto& c : cases) EXPECT_EQ(doubleTaps(c.touches), c.doubles) << c.what;
}

} // namespace
} // namespace gs
