/*
 * Plays six ways of pressing against the gesture recogniser and counts the tap, long-press and
 * drag signals that come out. Each case is a small script run on a fresh gesture whose spies are
 * attached before the press begins. Time is virtual: the scripts move the clock through the shared
 * test services, so no case really waits.
 */
#include "ui/kit/PressGesture.h"

#include "support/TestServices.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <functional>

namespace gs {
namespace {

// A press told apart on virtual time: what each way of pressing reports.
TEST(PressGesture, ATapALongPressAndADragEachReportOnce) {
    test::TestServices services;
    // Both thresholds come from the platform's style hints, so the cases stay on the right side of
    // them whatever the platform sets.
    const Milliseconds hold(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    const qreal drag = QGuiApplication::styleHints()->startDragDistance();
    const QPointF at(20, 20);
    const struct {
        const char* what;
        std::function<void(PressGesture&)> press;
        int taps;
        int longPresses;
        int drags;
    } cases[] = {
        {"released at once",
         [&](PressGesture& g) {
             g.press(at);
             g.release();
         },
         1, 0, 0},
        {"released just before the hold",
         [&](PressGesture& g) {
             g.press(at);
             // One millisecond short of the hold is still a tap; the next case advances by the
             // full hold and gets a long press.
             services.advance(hold - Milliseconds(1));
             g.release();
         },
         1, 0, 0},
        {"held",
         [&](PressGesture& g) {
             g.press(at);
             services.advance(hold);
             g.release();
         },
         0, 1, 0},
        {"a small wobble",
         [&](PressGesture& g) {
             g.press(at);
             g.move(at + QPointF(drag - 1, 0));
             g.release();
         },
         1, 0, 0},
        {"dragged, then held still",
         [&](PressGesture& g) {
             g.press(at);
             g.move(at + QPointF(0, drag));
             // The second, longer move must not report another drag, and holding still afterwards
             // must not turn the drag into a long press.
             g.move(at + QPointF(0, 3 * drag));
             services.advance(hold);
             g.release();
         },
         0, 0, 1},
        {"taken by a list",
         [&](PressGesture& g) {
             g.press(at);
             g.cancel();
             services.advance(hold);
             g.release();
         },
         0, 0, 0},
    };
    for (const auto& c : cases) {
        PressGesture gesture;
        QSignalSpy taps(&gesture, &PressGesture::tapped);
        QSignalSpy longPresses(&gesture, &PressGesture::longPressed);
        QSignalSpy drags(&gesture, &PressGesture::dragStarted);
        c.press(gesture);
        EXPECT_EQ(taps.count(), c.taps) << c.what;
        EXPECT_EQ(longPresses.count(), c.longPresses) << c.what;
        EXPECT_EQ(drags.count(), c.drags) << c.what;
    }
}

} // namespace
} // namespace gs
