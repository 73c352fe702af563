/*
 * Drives the whole home screen in a real window and checks what a guest would see: the idle
 * slideshow, the two panels, the payment slot, the settings and the guest or client card. A test
 * sends a context as JSON through ServiceAppContext, waits until the window has followed, then
 * looks up items by object name or reads pixels from a grabbed frame. Slideshow and settings
 * timing run on the test services' clock, which the test moves by hand, whereas rendering and
 * image loading are awaited in real time. Design changes need a new context after them before the
 * panels are checked.
 */
#include "ui/home/ScreenHomeState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "support/ProductWindow.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "support/debug/DebugPayload.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/barcode/BarcodeReading.h"
#include "ui/barcode/BarcodeSymbol.h"
#include "ui/home/HomeRules.h"
#include "ui/home/PictureServer.h"
#include "ui/technician/ScreenDebugDataState.h"

#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class ScreenHomeTest : public ::testing::Test {
protected:
    // The pictures are on the server before home opens. A failed assertion here skips the test
    // body, so the tests can count on an open home screen.
    void SetUp() override {
        pictures.add("red", Qt::red);
        pictures.add("blue", Qt::blue);
        ASSERT_TRUE(root.openHome());
    }

    // Gives null when nothing has that name. The helpers that answer yes or no check for it, but
    // state() and many expectations dereference the result directly, so the screen part must exist
    // by then.
    QQuickItem* item(const char* name) const { return test::findItem(root.window(), name); }
    // The icon of the debug overlay of that name, on screen.
    bool debugIconShown(const char* overlay) const {
        // Both overlays hold an icon with this same object name, so the search starts inside the
        // named overlay and not at the window.
        QQuickItem* icon = test::findItem(item(overlay), QStringLiteral("debugOverlayIcon"));
        return icon && icon->isVisible();
    }
    bool shown(const char* name) const {
        QQuickItem* found = item(name);
        // Visibility in Qt Quick includes the parents, so an item inside a hidden view counts as
        // not shown even if its own flag is set. A missing item counts as not shown too.
        return found && found->isVisible();
    }
    ScreenHomeState* state() const { return item("HomeScreen_ScaffoldKey")->findChild<ScreenHomeState*>(); }
    // Moves the services' time, not the wall clock. QTest::qWaitFor does not move it, so waiting
    // for a frame never brings the next slide or the end of the settings nearer.
    void advance(milliseconds by) { services.advance(by); }
    static void useDesign(const char* preset, const char* theme) {
        service<ServiceLumoraDesign>()->setDesignConfigType(QString::fromLatin1(preset));
        service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
    }
    void setContext(const std::string& json) {
        service<ServiceAppContext>()->setContext(AppContext::fromJson(Json::parse(json)));
    }
    // Builds a context with no open order and the pictures' addresses in the given order. The
    // extra text is pasted in after the array, so it must start with its own comma. A name that
    // was never added to the server still gets an address, which is how the tests obtain a picture
    // that fails.
    std::string greeting(std::initializer_list<const char*> names, const char* extra = "") const {
        std::string images;
        for (const char* name : names)
            images += (images.empty() ? "\"" : ", \"") + pictures.url(name).toStdString() + "\"";
        return std::string(R"({"orderOpened": false, "greetingPromoImages": [)") + images + "]" + extra + "}";
    }
    // The pager's move has ended on this page.
    bool settlesOn(int page) const {
        // Pages are 1024 wide, so page 2 rests at 2048. The exact comparison keeps a pager that is
        // still on its way from passing.
        return QTest::qWaitFor([&] { return item("idlePager")->property("contentX").toDouble() == page * 1024.0; });
    }
    // Scaling a picture may move a channel by a step or two.
    static bool near(QColor a, QColor b) {
        // Red and blue differ by 255 in two channels, so a tolerance of 8 cannot confuse them.
        return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
               std::abs(a.blue() - b.blue()) <= 8;
    }
    // The colour at the middle of the rendered window.
    QColor middle() const {
        // The position comes from the frame's own size, so it stays the middle even if the frame
        // has more pixels than the window has units.
        const QImage frame = root.window()->grabWindow();
        return frame.pixelColor(frame.width() / 2, frame.height() / 2);
    }
    bool showsColour(QColor colour) const {
        // Grabs again until the colour arrives or five seconds pass. On failure it reports the
        // colour found, which a bare false would hide, and still returns so that the caller can
        // stop the test.
        const bool ok = QTest::qWaitFor([&] { return near(middle(), colour); }, 5000);
        if (!ok) ADD_FAILURE() << "the middle shows " << middle().name().toStdString();
        return ok;
    }

    // Members are built in this order and destroyed in reverse: the window goes first, while the
    // services and the picture server it draws on still exist.
    test::TestServices services{true};
    test::PictureServer pictures;
    test::ProductWindow root;
};

TEST_F(ScreenHomeTest, TheSlideshowMovesOnEverySixSecondsAndEndlessly) {
    setContext(greeting({"red", "blue"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeIdle"); }));
    EXPECT_FALSE(shown("homePanels"));
    EXPECT_EQ(item("idleIndicator")->property("count").toInt(), 2);
    ASSERT_TRUE(showsColour(Qt::red));

    // One second short of the change the first picture must still stand; the next second completes
    // the six.
    advance(seconds(5));
    EXPECT_TRUE(near(middle(), Qt::red));
    advance(seconds(1));
    ASSERT_TRUE(settlesOn(1));
    ASSERT_TRUE(showsColour(Qt::blue));
    EXPECT_EQ(item("idleIndicator")->property("current").toInt(), 1);
    advance(seconds(6));
    // The pager goes on to a third page at 2048 instead of running back to the start. With two
    // pictures, page 2 shows picture 2 % 2 = 0, and the indicator says the same.
    ASSERT_TRUE(settlesOn(2));
    ASSERT_TRUE(showsColour(Qt::red)); // the third page shows the first image again
    EXPECT_EQ(item("idleIndicator")->property("current").toInt(), 0);
}

TEST_F(ScreenHomeTest, AFailedImageLeavesTheSlideshowAndTheLastOneLeavesTheScreenToThePanels) {
    setContext(greeting({"red", "missing"}));
    // The indicator may not exist yet while the context is being applied, hence the null check.
    // The count falls to one when the missing picture has dropped out.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return item("idleIndicator") && item("idleIndicator")->property("count") == 1; }));
    const QString missing = pictures.url("missing");
    EXPECT_TRUE(service<ServiceAppContext>()->failedImageUrls().contains(missing));
    // The failure may be logged in either of two wordings, and one of them is enough.
    EXPECT_TRUE(services.log().contains("Failed show " + missing) || services.log().contains("errorWidget " + missing));
    // With a single picture left there is nothing to indicate, so the dots are hidden although the
    // pager goes on moving.
    EXPECT_FALSE(shown("idleIndicator"));
    ASSERT_TRUE(showsColour(Qt::red));
    advance(seconds(6));
    ASSERT_TRUE(settlesOn(1));
    EXPECT_TRUE(showsColour(Qt::red)); // one image left, on every page

    // The failed image stays out of later contexts; when nothing usable is left the panels return.
    setContext(greeting({"missing", "gone"}));
    // One address has failed before and the other has yet to fail, so the panels may come back
    // only after a wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homePanels"); }));
    EXPECT_FALSE(shown("homeIdle"));
}

// However large a greeting picture is sent, it costs what a screen-sized one does: loaded ahead and on
// its page it is decoded once, just covering the page.
TEST_F(ScreenHomeTest, GreetingPicturesAreDecodedAtTheSizeOfThePage) {
    // One picture is square and one is wide, so that covering a 1024 by 768 page is decided once
    // by the width and once by the height.
    const QMap<QString, QSize> sent{{"poster", QSize(5700, 5700)}, {"banner", QSize(5700, 3000)}};
    for (auto picture = sent.begin(); picture != sent.end(); ++picture)
        pictures.add(picture.key(), Qt::green, picture.value());
    setContext(greeting({"poster", "banner"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeIdle"); }));

    const auto loaded = [&] {
        QList<QQuickItem*> images;
        // The lambda calls itself for the children, which needs a named std::function, because an
        // auto variable cannot be used in its own initialiser.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == "debugOverlayIcon") return; // not a greeting picture
            // Status 1 is Image.Ready, so pictures still loading or failed are left out of the
            // count.
            if (at->inherits("QQuickImage") && at->property("status").toInt() == 1) images << at;
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        walk(item("homeIdle"));
        return images;
    };
    // Both loaded ahead, and the first page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded().size() >= 3; }, 10000));
    for (QQuickItem* image : loaded()) {
        const QString source = image->property("source").toUrl().toString();
        const QSize natural = sent.value(source.contains("poster") ? "poster" : "banner");
        SCOPED_TRACE(source.toStdString());
        EXPECT_EQ(image->property("sourceSize").toSize(), QSize(1024, 768));
        // Covering keeps the proportions and lets one side run over: 5700 by 5700 becomes 1024 by
        // 1024, and 5700 by 3000 becomes 1459 by 768. A picture decoded at full size would fail
        // here.
        EXPECT_EQ(QSize(image->implicitWidth(), image->implicitHeight()),
                  natural.scaled(QSize(1024, 768), Qt::KeepAspectRatioByExpanding));
    }
}

TEST_F(ScreenHomeTest, TheSlideshowWinsOverThePaymentScreenWhileNoOrderIsOpen) {
    // The same currentIikoScreen value brings up the payment slot when an order is open, so this
    // checks which of the two wins.
    setContext(greeting({"red"}, R"(, "currentIikoScreen": "OrderPayScreen")"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeIdle"); }));
    EXPECT_FALSE(shown("homePanels"));
    EXPECT_FALSE(shown("paymentSlot"));
    EXPECT_FALSE(shown("orderSlot"));
}

// The slideshow wraps itself in its own debug overlay; the two-panel view's icon stays away meanwhile,
// so exactly one icon floats over whatever the guest sees.
TEST_F(ScreenHomeTest, TheSlideshowAndThePanelsEachShowTheirOwnDebugIconWhileDebuggingIsOn) {
    service<ServiceLumoraDebug>()->setDebugLocked(false);
    const struct {
        std::string context;
        bool debugEnabled;
        bool idleIcon;
        bool homeIcon;
    } cases[] = {
        {greeting({"red"}), true, true, false},
        {greeting({"red"}), false, false, false},
        {R"({"orderOpened": true})", true, false, true},
        {R"({"orderOpened": true})", false, false, false},
    };
    for (const auto& c : cases) {
        // The order matters: the switch is set first, then the event makes the overlays read it,
        // then the context chooses the view.
        service<ServiceLumoraDebug>()->setDebugEnabled(c.debugEnabled);
        service<ToolsEventBus>()->post(EventDesignUpdate{}); // overlays read the switch as they rebuild
        setContext(c.context);
        // The text of the context tells which view to expect: the slideshow must be away for the
        // open order and present for the greeting.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeIdle") == (c.context != R"({"orderOpened": true})"); }));
        EXPECT_EQ(debugIconShown("idleDebugOverlay"), c.idleIcon) << c.context << " " << c.debugEnabled;
        EXPECT_EQ(debugIconShown("homeDebugOverlay"), c.homeIcon) << c.context << " " << c.debugEnabled;
    }
}

TEST_F(ScreenHomeTest, TheSlideshowsDebugIconOpensTheInspectorOnItsEmptyPayload) {
    // Unlocking and enabling are separate switches, and the icon needs both. The event then makes
    // the overlays take them up before the slideshow appears.
    service<ServiceLumoraDebug>()->setDebugLocked(false);
    service<ServiceLumoraDebug>()->setDebugEnabled(true);
    service<ToolsEventBus>()->post(EventDesignUpdate{});
    setContext(greeting({"red"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return debugIconShown("idleDebugOverlay"); }));
    root.click(test::findItem(item("idleDebugOverlay"), QStringLiteral("debugOverlayIcon")));
    // The navigator's top page is awaited first and its item second, since the page's name may be
    // known before its items can be found in the window.
    ASSERT_TRUE(QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "ScreenDebugData"; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("screenDebugData"); }));
    const auto* inspector = item("screenDebugData")->findChild<ScreenDebugDataState*>();
    ASSERT_TRUE(inspector);
    EXPECT_EQ(inspector->title(), "WidgetIdleState");
    EXPECT_TRUE(inspector->payload().value<DebugPayload>().getItems().empty());
}

TEST_F(ScreenHomeTest, ThePaymentSlotCoversBothPanelsWhileTheOrderIsPaidOrOnThePaymentScreen) {
    struct Case {
        const char* context;
        bool payment;
    };
    // Either a closed order or the payment screen is enough on its own. The last case leaves
    // orderOpened out and still expects the slot, so the closed status does not depend on it.
    const std::vector<Case> cases{
        {R"({"orderOpened": true, "order": {"status": "Closed"}})", true},
        {R"({"orderOpened": true, "currentIikoScreen": "OrderPayScreen"})", true},
        {R"({"orderOpened": true, "currentIikoScreen": "OrderScreen", "order": {"status": "New"}})", false},
        {R"({"order": {"status": "Closed"}})", true},
    };
    for (const Case& c : cases) {
        setContext(c.context);
        EXPECT_TRUE(shown("homePanels")) << c.context;
        EXPECT_EQ(shown("paymentSlot"), c.payment) << c.context;
        // The width is checked in the hidden case as well: the slot spans both panels whether or
        // not it is shown.
        EXPECT_EQ(item("paymentSlot")->width(), root.window()->width()) << c.context;
    }
    EXPECT_TRUE(services.log().contains("ScreenParams isWideScreen[true] width[1024.0] height[768.0]"));
}

TEST_F(ScreenHomeTest, PanelsShareTheWidth540To484OnAWideScreenAndHalvesOnASquareOne) {
    // The two widths add up to the window's 1024. Made square at 768, the window gives each panel
    // 768 / 2 = 384.
    EXPECT_EQ(item("homeLeftPanel")->width(), 540);
    EXPECT_EQ(item("orderSlot")->width(), 484);
    root.window()->resize(768, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("homeLeftPanel")->width() == 384; }));
    EXPECT_EQ(item("orderSlot")->width(), 384);
    EXPECT_TRUE(services.log().contains("ScreenParams isWideScreen[false] width[768.0] height[768.0]"));
}

TEST_F(ScreenHomeTest, SettingsShowForFiveSecondsAndASecondDoubleTapHidesThemAtOnce) {
    ScreenHomeState* home = state();
    ASSERT_TRUE(home);
    // Three quarters across is x = 768, beyond the left panel's 540, so the taps land in the right
    // half. The local name hides the fixture's middle(), which this test does not use.
    const QPoint middle(root.window()->width() * 3 / 4, root.window()->height() / 2);
    QTest::mouseDClick(root.window(), Qt::LeftButton, {}, middle);
    ASSERT_TRUE(home->settingsVisible());
    // Checks both sides of the limit: visible at 4999 ms, hidden once the 5000th has passed.
    advance(milliseconds(4999));
    EXPECT_TRUE(home->settingsVisible());
    advance(milliseconds(1));
    EXPECT_FALSE(home->settingsVisible());

    // The taps' clock moves past the double-click interval, so the next taps start a new gesture.
    QTest::mouseMove(root.window(), middle, QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
    QTest::mouseDClick(root.window(), Qt::LeftButton, {}, middle);
    ASSERT_TRUE(home->settingsVisible());
    advance(seconds(2));
    QTest::mouseMove(root.window(), middle, QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
    QTest::mouseDClick(root.window(), Qt::LeftButton, {}, middle);
    EXPECT_FALSE(home->settingsVisible());
    // When the second double tap hid the settings, three of the first five seconds were left.
    // Moving well past them shows that no leftover timer brings the settings back.
    advance(seconds(10));
    EXPECT_FALSE(home->settingsVisible());
}

// A phone reads the code off the screen: the symbol's box with the card around it, through a camera, in
// every design type and theme. On a dark card black modules alone have almost no contrast.
TEST_F(ScreenHomeTest, TheAnonymousGuestsQrCodeReadsThroughACameraInEveryDesign) {
    // The last letter is outside ASCII, so the code must carry the text as UTF-8 and the reader
    // must return the same bytes.
    const std::string data = "https://loyalty.example.test/card?id=42&t=Ж";
    const std::string context =
        R"({"orderOpened": true, "order": {"loyalty": {"anonymousGreetingText": "Добро пожаловать",
        "anonymousLoyaltyText": "Копите 10 баллов за 1 визит", "anonymousQrData": ")" +
        data + R"("}}})";
    setContext(context);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("anonymQr"); }));
    // The context has the greeting in mixed case; the panel puts it in capitals.
    EXPECT_EQ(item("anonymGreeting")->property("text").toString(), "ДОБРО ПОЖАЛОВАТЬ");
    // The same data is encoded here separately to learn how many modules the symbol has across,
    // which turns the box's width in pixels into a module size.
    const int modules = BarcodeSymbol::encode(QString::fromStdString(data), "qr").columns;

    const std::pair<const char*, const char*> designs[] = {{"classic", "dark"}, {"modern", "dark"},
                                                           {"basic", "dark"},   {"classic", "light"},
                                                           {"modern", "light"}, {"basic", "light"}};
    for (const auto& [preset, theme] : designs) {
        SCOPED_TRACE(std::string(preset) + " " + theme);
        useDesign(preset, theme);
        setContext(context); // the panel rebuilds from the context, in the design now current
        QQuickItem* qr = item("anonymQr");
        QQuickItem* panel = item("homeAnonym");
        // Scene coordinates are used directly as pixel positions in the grabbed frame, which holds
        // at a device pixel ratio of 1.
        const QRect box = qr->mapRectToScene(qr->boundingRect()).toAlignedRect();
        EXPECT_TRUE(panel->mapRectToScene(panel->boundingRect()).contains(box));
        // The design has reached the screen once the card beside the symbol shows its colour.
        const QPoint beside(box.left() - 6, box.center().y());
        QImage frame;
        // The frame is captured by reference, so the checks below work on the very picture in
        // which the card's colour was found.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            frame = root.window()->grabWindow();
            return near(frame.pixelColor(beside), home::guestCardColor());
        }));

        // Four modules of light all round the symbol, whatever the card.
        const double quiet = 4.0 * box.width() / modules;
        // The outermost pixels are skipped here, and one more is spared at the inner end of the
        // margin, because edges that fall between pixels blend with their neighbours.
        for (int y = box.top() + 1; y < box.bottom(); ++y) {
            for (int x = box.left() + 1; x < box.right(); ++x) {
                const double edge = std::min({x - box.left(), box.right() - x, y - box.top(), box.bottom() - y});
                if (edge < quiet - 1) {
                    ASSERT_GE(qGray(frame.pixel(x, y)), 240) << x << "," << y;
                }
            }
        }

        // The cut-out takes 24 pixels of the card on each side, so the reader has to find the
        // symbol against the design's own background.
        const ZXing::Result result = test::readBarcode(test::asCameraSees(frame.copy(box.adjusted(-24, -24, 24, 24))));
        ASSERT_TRUE(result.isValid());
        EXPECT_EQ(result.text(), data);
    }
}

TEST_F(ScreenHomeTest, WithLargeTextTheAnonymousPanelGrowsToHoldItsWholeTexts) {
    const std::string context =
        R"({"orderOpened": true, "order": {"loyalty": {"anonymousGreetingText": "Добро пожаловать!",
        "anonymousLoyaltyText": "Копите баллы: 1 балл за каждые 10 ₽ и 5% с каждого заказа",
        "anonymousQrData": "https://loyalty.example.test/card?id=42"}}})";
    // Both texts whole and inside the panel, once the panel's column has laid them out.
    const auto held = [&] {
        QQuickItem* panel = item("homeAnonym");
        const QRectF inside = panel->mapRectToScene(panel->boundingRect());
        const char* const names[] = {"anonymGreeting", "anonymLoyaltyText"};
        return std::all_of(std::begin(names), std::end(names), [&](const char* name) {
            QQuickItem* text = item(name);
            return !text->property("truncated").toBool() && inside.contains(text->mapRectToScene(text->boundingRect()));
        });
    };
    for (const char* preset : {"basic", "classic", "modern"}) {
        SCOPED_TRACE(preset);
        useDesign(preset, "dark");
        // The previous round left the scale at 1.6, so it is put back before the plain height is
        // measured.
        service<ServiceDisplayScale>()->setTextScale(1.0);
        setContext(context);
        // The visibility check comes first and stops the expression early, so held() does not run
        // before the loyalty text is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown("anonymLoyaltyText") && held(); }));
        const double plainHeight = item("homeAnonym")->height();
        service<ServiceDisplayScale>()->setTextScale(1.6);
        setContext(context);
        EXPECT_TRUE(QTest::qWaitFor(held));
        // Equal heights pass as well, since a panel with room to spare need not grow.
        EXPECT_GE(item("homeAnonym")->height(), plainHeight);
    }
}

TEST_F(ScreenHomeTest, AKnownClientsLongNameElidesInsideThePanelBesideThePoints) {
    // Two hundred wide letters cannot fit the panel, so the name has to be elided.
    setContext(R"({"orderOpened": true, "order": {"client": {"name": ")" + std::string(200, 'W') +
               R"("}, "loyalty": {"bonusEarnEnabled": true, "clientPointsTotal": 1500}}})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeClient"); }));
    EXPECT_FALSE(shown("homeAnonym"));
    QQuickItem* name = item("clientName");
    QQuickItem* panel = item("homeClient");
    EXPECT_TRUE(name->property("truncated").toBool());
    EXPECT_TRUE(panel->mapRectToScene(panel->boundingRect()).contains(name->mapRectToScene(name->boundingRect())));
    // Thousands are set apart with a no-break space, so 1500 reads as 1, U+00A0, 500. An ordinary
    // space would not match.
    EXPECT_EQ(item("clientPointsText")->property("text").toString(), QString("1") + QChar(0x00A0) + "500");
    EXPECT_TRUE(shown("clientPoints"));
    // The context gives no imageUrl, so the placeholder stands in for the picture.
    EXPECT_TRUE(shown("profilePlaceholder"));
}

// The client's picture and its placeholder are round in every design: around the circle, the row under
// the box included, the client's card shows and nothing of a square.
TEST_F(ScreenHomeTest, TheRoundPictureAndPlaceholderShowNothingOfTheirSquare) {
    // A scale that puts the box's edges between pixels, as on a 1280 × 800 screen.
    root.window()->resize(1280, 800);
    // The left panel keeps its share of 540 / 1024, and 1280 * 540 / 1024 = 675. Waiting for it
    // makes sure the new size has been laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("homeLeftPanel")->width() == 675; }));
    const std::pair<const char*, const char*> designs[] = {{"classic", "dark"}, {"modern", "dark"},
                                                           {"basic", "dark"},   {"classic", "light"},
                                                           {"modern", "light"}, {"basic", "light"}};
    for (const auto& [preset, theme] : designs) {
        for (const bool withPicture : {false, true}) {
            SCOPED_TRACE(std::string(preset) + " " + theme + (withPicture ? " picture" : " placeholder"));
            useDesign(preset, theme);
            // The piece goes inside the client object right after the name, so it brings its own
            // comma and is empty when there is no picture.
            const std::string image =
                withPicture ? R"(, "imageUrl": ")" + pictures.url("red").toStdString() + R"(")" : std::string();
            setContext(R"({"orderOpened": true, "order": {"client": {"name": "Анна")" + image + R"(},
                "loyalty": {"bonusEarnEnabled": true, "clientPointsTotal": 1500}}})");
            const char* name = withPicture ? "profilePicture" : "profilePlaceholder";
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(name); }));
            // The avatar's box: a cropped picture's own bounds reach past it.
            QQuickItem* avatar = item(name)->parentItem();
            const QRectF box = avatar->mapRectToScene(QRectF(0, 0, avatar->width(), avatar->height()));
            const QColor card = home::guestCardColor();
            // The picture has reached the screen once it shows left of the placeholder's head.
            const QPoint inside(qRound(box.x() + box.width() / 5), qRound(box.center().y()));
            const QColor expected = withPicture ? QColor(Qt::red) : home::placeholderBackground();
            QImage frame;
            // Both the avatar's colour and the card at the box's corner must be right in the same
            // frame, so a frame from the previous design or picture is not taken for the new one.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                frame = root.window()->grabWindow();
                return near(frame.pixelColor(inside), expected) &&
                       near(frame.pixelColor(box.toAlignedRect().topLeft()), card);
            }));
            const QPointF centre = box.center();
            const double radius = box.width() / 2;
            // Two extra pixels on each side bring in the rows and columns just outside the box,
            // where a square's blended edge would show.
            const QRect around = box.toAlignedRect().adjusted(-2, -2, 2, 2);
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    // Distances are taken from the pixel's centre, hence the 0.5, and one pixel
                    // beyond the radius is left to the circle's smoothed edge. For a box 100 wide,
                    // a corner pixel about 70 from the centre is checked, while the middle of the
                    // top row, about 49.5 away, is skipped.
                    if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < radius + 1) continue;
                    ASSERT_TRUE(near(frame.pixelColor(x, y), card))
                        << x << "," << y << " shows " << frame.pixelColor(x, y).name().toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace gs
