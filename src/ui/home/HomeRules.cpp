/*
 * Turns the app context and the current design into the values the home screen draws. The view
 * functions first test whether a client is known, so the anonymous and the client panel are never
 * visible together. They return plain values and keep no state, which lets the state classes call
 * them again on each refresh. The colour and style functions at the end read the design in use at
 * the time of the call.
 */
#include "ui/home/HomeRules.h"

#include "branding/services/DesignHelpers.h"
#include "branding/tools/GlobalLink.h"
#include "support/tools/NumberText.h"
#include "support/tools/ToolsMapper.h"

#include <QUrl>

namespace gs::home {

namespace {
const QString kProfileAsset = QStringLiteral("assets/images/profile_male.svg");

QString upperIf(bool upperCase, const QString& text) { return upperCase ? text.toUpper() : text; }

// Compares with ASCII digits only, where QChar::isDigit would also accept digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Escaping comes first; the other way round, the inserted break tags would be escaped and shown as
// text.
QString escaped(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

QString coloured(const QString& text, const QColor& color) {
    // Both values go in through one arg call, so a "%1" inside the text is not replaced. HexArgb
    // keeps the colour's alpha.
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(QColor::HexArgb), escaped(text));
}
} // namespace

HomeView homeView(const AppContext* context, const QStringList& greetingImages) {
    // A missing orderOpened counts as no open order, while a missing context gives the panels.
    const bool idle = context && !context->orderOpened.value_or(false) && !greetingImages.isEmpty();
    return idle ? HomeView::Idle : HomeView::Panels;
}

bool showsPayment(const AppContext* context) {
    // The payment screen counts even without an order, and a paid order counts on other screens
    // too.
    return context && (context->isPaymentScreen() || (context->order && context->order->isPayed()));
}

bool showsClient(const AppContext* context) { return context && context->order && context->order->client; }

double leftPanelShare(bool isWideScreen) { return isWideScreen ? 540.0 / 1024.0 : 0.5; }

QString screenParamsLine(bool isWideScreen, QSizeF windowSize) {
    return QStringLiteral("ScreenParams isWideScreen[%1] width[%2] height[%3]")
        .arg(isWideScreen ? QStringLiteral("true") : QStringLiteral("false"), shortestDoubleText(windowSize.width()),
             shortestDoubleText(windowSize.height()));
}

QString digitRunsRichText(const QString& text, const QColor& normal, const QColor& accent) {
    QString result;
    qsizetype start = 0;
    while (start < text.size()) {
        const bool digits = isDigit(text[start]);
        // For "Earn 25 points" the runs are "Earn ", "25" and " points", and only the second gets
        // the accent. The character at start always matches its own kind, so end moves by at least
        // one and the outer loop finishes.
        qsizetype end = start;
        while (end < text.size() && isDigit(text[end]) == digits) ++end;
        result += coloured(text.mid(start, end - start), digits ? accent : normal);
        start = end;
    }
    return result;
}

AnonymView anonymView(const AppContext* context, bool upperCase) {
    if (!context || showsClient(context)) return {};
    // Without an order the default Loyalty stands in.
    const Loyalty loyalty = context->order ? context->order->loyalty : Loyalty();
    AnonymView view;
    view.greeting = upperIf(upperCase, loyalty.anonymousGreetingText);
    view.loyaltyText = upperIf(upperCase, loyalty.anonymousLoyaltyText);
    view.visible = !view.greeting.isEmpty() || !view.loyaltyText.isEmpty();
    // QR data alone does not show the panel: with both texts empty the result is the default,
    // hidden view.
    if (!view.visible) return {};
    view.qrData = loyalty.anonymousQrData;
    return view;
}

ClientView clientView(const AppContext* context, bool upperCase, const QString& recommendationsTitle) {
    if (!showsClient(context)) return {};
    const Order& order = *context->order;
    const Loyalty& loyalty = order.loyalty;
    // Recommendations get their title only while there are no promotions; the title then replaces
    // the client's greeting message as the bottom text.
    const bool showRecommendationsTitle = !loyalty.recommendations.isEmpty() && loyalty.promotions.isEmpty();
    ClientView view;
    view.visible = true;
    view.name = upperIf(upperCase, order.client->name);
    view.showPoints = loyalty.bonusEarnEnabled;
    if (view.showPoints)
        view.pointsText = ToolsMapper().roundPrice_optionalDot(static_cast<double>(loyalty.clientPointsTotal));
    view.bottomText =
        upperIf(upperCase, showRecommendationsTitle ? recommendationsTitle : loyalty.clientGreetingMessage);
    view.tall = !loyalty.clientGreetingMessage.isEmpty() || showRecommendationsTitle;
    return view;
}

ProfilePlaceholder profilePlaceholder(const DesignConfig& config, const QString& devUrl) {
    // Only the neutral picture is ever used as a source. The female and male entries merely decide
    // between the tinted icon (none of the three set) and the plain bundled asset (neutral
    // missing).
    const auto& neutral = config.avatar_placeholder_neutral;
    if (!config.avatar_placeholder_female && !config.avatar_placeholder_male && !neutral)
        return {ProfilePlaceholder::Kind::TintedIcon, kProfileAsset};
    if (!neutral) return {ProfilePlaceholder::Kind::Asset, kProfileAsset};
    // Only the host is kept, without scheme, port or path. A devUrl written without a scheme
    // parses to an empty host and falls through to the bundled asset.
    const QString host = QUrl(devUrl).host();
    if (!devUrl.isEmpty() && !host.isEmpty()) {
        const QString link = useGlobalLinkIfNeed(*neutral, QStringLiteral("https://") + host);
        const bool svg = link.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
        return {svg ? ProfilePlaceholder::Kind::NetworkSvg : ProfilePlaceholder::Kind::NetworkImage, link};
    }
    // Keeps the part after the last slash: "icons/user/face.png" becomes "assets/images/face.png".
    return {ProfilePlaceholder::Kind::Asset, QStringLiteral("assets/images/") + neutral->section(QLatin1Char('/'), -1)};
}

QString profileImageUrl(const AppContext* context) {
    return showsClient(context) ? context->order->client->imageUrl : QString();
}

QColor panelBackground() { return designColors().panel; }

QColor guestCardColor() {
    const DesignColorRoles& c = designColors();
    return byDesignType(c.card, c.raised, c.card);
}

QColor guestTextColor() { return designColors().text; }

QColor guestAccentColor() { return isModern() ? designColors().muted : designColors().accent; }

QColor placeholderBackground() { return designColors().divider; }
QColor placeholderIconColor() { return designColors().muted; }

TextStyle greetingStyle() { return guestTextStyle(designStyles().title); }
TextStyle bodyStyle() { return guestTextStyle(designStyles().body); }
TextStyle labelStyle() { return guestTextStyle(designStyles().caption); }

} // namespace gs::home
