/*
 * Checks the functions that decide what the home screen shows, as plain values and without opening
 * a window. Most tests walk a table: a row's JSON goes through contextOf() to an optional
 * AppContext, ptr() turns that into a pointer that is null when there is no context, and the
 * result of the rule is compared with the row's expected value. The tests for failed images and
 * for colours go through registered services, so those two keep a TestServices object alive for
 * their whole body.
 */
#include "ui/home/HomeRules.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using home::HomeView;

// A null literal stands for "no context yet" and gives nullopt. That is a different input from
// "{}", which parses into a context holding its default values.
std::optional<AppContext> contextOf(const char* json) {
    if (!json) return std::nullopt;
    return AppContext::fromJson(Json::parse(json));
}

// The pointer looks into the caller's optional, so the optional has to outlive it; the loops below
// keep it in a local for that reason.
const AppContext* ptr(const std::optional<AppContext>& context) { return context ? &*context : nullptr; }

// Sets the preset through the build configuration and the theme through the design service.
// `extra` is copied first and "preset" written over it, so a preset inside `extra` loses to the
// argument. Services must already be registered when this is called.
void useDesign(const char* preset, const char* theme, const Json& extra = Json::object()) {
    Json design = extra;
    design["preset"] = preset;
    test::applyBuildConfig(test::buildConfigWithDesign(design));
    service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
}

TEST(HomeRulesTest, TheIdleSlideshowComesFirstAndThePaymentOverlayFollowsTheTerminal) {
    struct Case {
        const char* name;
        const char* context; // none: no context yet
        // Compared with `homeView(...) == HomeView::Idle`, so false means some other view, not a
        // particular one.
        bool idle;
        bool payment;
        bool client;
    };
    // The three answers are independent of each other. In the row "payment screen while idle" both
    // idle and payment are true, so showsPayment() alone does not tell whether the payment overlay
    // is seen; the view has to be taken into account first.
    const std::vector<Case> cases{
        {"no context yet", nullptr, false, false, false},
        {"closed order, two images", R"({"orderOpened": false, "greetingPromoImages": ["a", "b"]})", true, false,
         false},
        {"flag absent counts as false", R"({"greetingPromoImages": ["a"]})", true, false, false},
        {"open order with images", R"({"orderOpened": true, "greetingPromoImages": ["a"]})", false, false, false},
        {"no images", R"({"orderOpened": false})", false, false, false},
        {"payment screen while idle",
         R"({"orderOpened": false, "greetingPromoImages": ["a"], "currentIikoScreen": "OrderPayScreen"})", true, true,
         false},
        {"payment screen", R"({"orderOpened": true, "currentIikoScreen": "OrderPayScreen"})", false, true, false},
        {"paid order", R"({"orderOpened": true, "order": {"status": "Closed"}})", false, true, false},
        {"lower-case closed is not paid", R"({"orderOpened": true, "order": {"status": "closed"}})", false, false,
         false},
        {"known client", R"({"orderOpened": true, "order": {"client": {"name": "Анна"}}})", false, false, true},
    };
    for (const Case& c : cases) {
        const auto context = contextOf(c.context);
        // The images are a separate argument because the caller may pass a filtered list; here it
        // is the context's own list, unfiltered.
        const QStringList images = context ? context->greetingPromoImages : QStringList();
        EXPECT_EQ(home::homeView(ptr(context), images) == HomeView::Idle, c.idle) << c.name;
        EXPECT_EQ(home::showsPayment(ptr(context)), c.payment) << c.name;
        EXPECT_EQ(home::showsClient(ptr(context)), c.client) << c.name;
    }
}

TEST(HomeRulesTest, WhenEveryGreetingImageHasFailedTheTwoPanelViewReturns) {
    test::TestServices services{true};
    auto appContext = service<ServiceAppContext>();
    // Dereferencing the optional is fine here because the literal is not null, and contextOf()
    // returns nullopt for null alone.
    appContext->setContext(*contextOf(R"({"orderOpened": false, "greetingPromoImages": ["a", "b"]})"));
    appContext->addFailedImageUrl("a");
    // With "a" failed the service's list still holds "b", so the slideshow stays. Once "b" fails
    // too the list is empty and the same closed order gives Panels.
    EXPECT_EQ(home::homeView(appContext->context().get(), appContext->getGreetingPromoImages()), HomeView::Idle);
    appContext->addFailedImageUrl("b");
    EXPECT_EQ(home::homeView(appContext->context().get(), appContext->getGreetingPromoImages()), HomeView::Panels);
}

TEST(HomeRulesTest, PanelSharesAndTheScreenParamsLine) {
    // On a window 1024 wide this share gives the left panel 540 and leaves 484 for the other;
    // without a wide screen both get half.
    EXPECT_DOUBLE_EQ(home::leftPanelShare(true), 540.0 / 1024.0);
    EXPECT_DOUBLE_EQ(home::leftPanelShare(false), 0.5);
    // Sizes are written with one decimal place even when whole: 1280 becomes 1280.0, while 790.5
    // stays as it is.
    EXPECT_EQ(home::screenParamsLine(true, QSizeF(1280, 800)),
              "ScreenParams isWideScreen[true] width[1280.0] height[800.0]");
    EXPECT_EQ(home::screenParamsLine(false, QSizeF(800, 790.5)),
              "ScreenParams isWideScreen[false] width[800.0] height[790.5]");
}

TEST(HomeRulesTest, DigitRunsTakeTheAccentColourAndMarkupIsEscaped) {
    const QColor normal(0x10, 0x10, 0x10);
    const QColor accent(0xFF, 0x1E, 0x1E);
    // The colour is written as #aarrggbb with alpha first, so the opaque QColor(0x10, 0x10, 0x10)
    // appears as #ff101010.
    const QString n = "<font color=\"#ff101010\">";
    const QString a = "<font color=\"#ffff1e1e\">";
    const QString end = "</font>";
    struct Case {
        QString text;
        QString rich;
    };
    // Text is cut into alternating runs of digits and other characters, each in a font tag of its
    // own. "Копите 10 баллов и 1 подарок" gives five runs: normal, accent "10", normal, accent
    // "1", normal. Empty text gives no tag at all, markup characters are escaped inside their run,
    // and a newline becomes <br> without ending the run.
    const std::vector<Case> cases{
        {"", ""},
        {"Копите 10 баллов и 1 подарок",
         n + "Копите " + end + a + "10" + end + n + " баллов и " + end + a + "1" + end + n + " подарок" + end},
        {"2024", a + "2024" + end},
        {"<b>5%</b> & ещё\nстрока",
         n + "&lt;b&gt;" + end + a + "5" + end + n + "%&lt;/b&gt; &amp; ещё<br>строка" + end},
        // Only ASCII digits count: other scripts' digits and a decimal point stay in the normal colour.
        {"١٢ 3.5", n + "١٢ " + end + a + "3" + end + n + "." + end + a + "5" + end},
    };
    for (const Case& c : cases)
        EXPECT_EQ(home::digitRunsRichText(c.text, normal, accent), c.rich) << c.text.toStdString();
}

TEST(HomeRulesTest, TheAnonymousPanelShowsWhatTheLoyaltyGives) {
    struct Case {
        const char* name;
        const char* context;
        bool upperCase;
        home::AnonymView view;
    };
    // An empty `{}` as expected view means that the panel is not shown. QR data alone does not
    // bring it up: at least one of the two texts must be present. A client object, even an empty
    // one, counts as a known client and suppresses the panel.
    const std::vector<Case> cases{
        {"no context", nullptr, true, {}},
        {"no order, default loyalty", R"({})", true, {}},
        {"both texts empty", R"({"order": {"loyalty": {"anonymousQrData": "qr"}}})", true, {}},
        {"loyalty text only",
         R"({"order": {"loyalty": {"anonymousLoyaltyText": "Ваши 10 баллов за 1 визит"}}})",
         true,
         {true, "", "ВАШИ 10 БАЛЛОВ ЗА 1 ВИЗИТ", ""}},
        {"caps off",
         R"({"order": {"loyalty": {"anonymousGreetingText": "Привет", "anonymousQrData": "https://x.test/q?1"}}})",
         false,
         {true, "Привет", "", "https://x.test/q?1"}},
        {"a known client has its own panel",
         R"({"order": {"client": {}, "loyalty": {"anonymousGreetingText": "Привет"}}})",
         true,
         {}},
    };
    for (const Case& c : cases) {
        const auto context = contextOf(c.context);
        EXPECT_EQ(home::anonymView(ptr(context), c.upperCase), c.view) << c.name;
    }
}

TEST(HomeRulesTest, TheClientPanelChoosesItsBottomTextPointsAndHeight) {
    const QString title = "Рекомендуем\nпопробовать";
    // Thousands are separated by a no-break space, so that 1500 reads "1", U+00A0, "500" and
    // cannot wrap in the middle.
    const QString nbsp = QString(QChar(0x00A0));
    struct Case {
        const char* name;
        const char* context;
        bool upperCase;
        home::ClientView view;
    };
    // The bottom text is the title when there are recommendations and no promotions, otherwise the
    // greeting. Points depend on bonusEarnEnabled and not on the total: 7 points without the flag
    // show nothing, while the flag without a total shows "0". The last member follows the bottom
    // text, since the "zero points" row shows points and still expects false.
    const std::vector<Case> cases{
        {"no client", R"({"order": {}})", true, {}},
        {"recommendations without promotions win over the greeting",
         R"({"order": {"client": {"name": "Анна"}, "loyalty": {"recommendations": [{}], "clientGreetingMessage": "Рады",
             "bonusEarnEnabled": true, "clientPointsTotal": 1500}}})",
         true,
         {true, "АННА", true, "1" + nbsp + "500", "РЕКОМЕНДУЕМ\nПОПРОБОВАТЬ", true}},
        {"with promotions the greeting stays",
         R"({"order": {"client": {"name": "Анна"}, "loyalty": {"recommendations": [{}], "promotions": [{}],
             "clientGreetingMessage": "Рады"}}})",
         false,
         {true, "Анна", false, "", "Рады", true}},
        {"nothing below the name",
         R"({"order": {"client": {"name": "Анна"}, "loyalty": {"clientPointsTotal": 7}}})",
         true,
         {true, "АННА", false, "", "", false}},
        {"zero points",
         R"({"order": {"client": {}, "loyalty": {"bonusEarnEnabled": true}}})",
         true,
         {true, "", true, "0", "", false}},
    };
    for (const Case& c : cases) {
        const auto context = contextOf(c.context);
        EXPECT_EQ(home::clientView(ptr(context), c.upperCase, title), c.view) << c.name;
    }
}

TEST(HomeRulesTest, TheProfilePlaceholderComesFromTheDesignOrTheDevelopmentServer) {
    using Kind = home::ProfilePlaceholder::Kind;
    struct Case {
        const char* name;
        const char* design;
        QString devUrl;
        home::ProfilePlaceholder placeholder;
    };
    // A male placeholder changes the kind from TintedIcon to Asset, but the path stays the
    // packaged one whatever file it names. A neutral one is used by its last path segment under
    // assets/images, or loaded from the development server if that URL has a host. Of the server's
    // URL the host alone is kept: the scheme becomes https, and port 8080 and the /api/ path are
    // dropped. The extension test for SVG ignores case.
    const std::vector<Case> cases{
        {"none designed", R"({})", "", {Kind::TintedIcon, "assets/images/profile_male.svg"}},
        {"male only", R"({"avatar_placeholder_male": "m.png"})", "", {Kind::Asset, "assets/images/profile_male.svg"}},
        {"neutral packaged",
         R"({"avatar_placeholder_neutral": "/files/img/guest.PNG"})",
         "",
         {Kind::Asset, "assets/images/guest.PNG"}},
        {"neutral from the development server as SVG",
         R"({"avatar_placeholder_neutral": "/files/guest.SVG"})",
         "http://dev.example.test:8080/api/",
         {Kind::NetworkSvg, "https://dev.example.test/files/guest.SVG"}},
        {"neutral from the development server as a picture",
         R"({"avatar_placeholder_neutral": "/files/g.webp"})",
         "https://dev.example.test",
         {Kind::NetworkImage, "https://dev.example.test/files/g.webp"}},
        {"a development URL without a host",
         R"({"avatar_placeholder_neutral": "g.svg"})",
         "not a url",
         {Kind::Asset, "assets/images/g.svg"}},
    };
    for (const Case& c : cases) {
        const DesignConfig config = DesignConfig::fromJson(Json::parse(c.design));
        EXPECT_EQ(home::profilePlaceholder(config, c.devUrl), c.placeholder) << c.name;
    }
}

TEST(HomeRulesTest, ColoursFollowTheDesignTypeAndTheme) {
    test::TestServices services{true};
    struct Case {
        const char* preset;
        const char* theme;
        // Values are 0xAARRGGBB. fromRgba() keeps the alpha byte, so the comparison also requires
        // the colours to be fully opaque.
        QRgb panel, card, text, accent;
    };
    const std::vector<Case> cases{
        {"basic", "light", 0xFFF8F8F8, 0xFFFEFEFE, 0xFF101010, 0xFFFF1E1E},
        {"basic", "dark", 0xFF202020, 0xFF000000, 0xFFF8F8F8, 0xFFFF4040},
        {"classic", "light", 0xFFF8F8F8, 0xFFD8D8D8, 0xFF080808, 0xFF977C2C},
        {"classic", "dark", 0xFF080808, 0xFF303030, 0xFFF8F8F8, 0xFFD1B155},
        {"modern", "light", 0xFFD0D0D0, 0xFFF0F0F0, 0xFF202020, 0xFF583030},
        {"modern", "dark", 0xFF343434, 0xFF202020, 0xFFF0F0F0, 0xFFA34522},
    };
    for (const Case& c : cases) {
        // Preset and theme are both set again for each row, so a row does not depend on the one
        // before it.
        useDesign(c.preset, c.theme);
        const std::string name = std::string(c.preset) + " " + c.theme;
        EXPECT_EQ(home::panelBackground(), QColor::fromRgba(c.panel)) << name;
        EXPECT_EQ(home::guestCardColor(), QColor::fromRgba(c.card)) << name;
        EXPECT_EQ(home::guestTextColor(), QColor::fromRgba(c.text)) << name;
        EXPECT_EQ(home::guestAccentColor(), QColor::fromRgba(c.accent)) << name;
    }
}

} // namespace
} // namespace gs
