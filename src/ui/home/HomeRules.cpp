#include "ui/home/HomeRules.h"

#include "branding/services/DesignHelpers.h"
#include "branding/tools/GlobalLink.h"
#include "support/tools/NumberText.h"
#include "support/tools/ToolsMapper.h"

#include <QUrl>

namespace gs::home {

namespace {
using B = const DesignConfigBasic&;
using C = const DesignConfigClassic&;
using M = const DesignConfigModern&;

const QString kProfileAsset = QStringLiteral("assets/images/profile_male.svg");

QString upperIf(bool upperCase, const QString& text) { return upperCase ? text.toUpper() : text; }

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString escaped(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

QString coloured(const QString& text, const QColor& color) {
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(QColor::HexArgb), escaped(text));
}
} // namespace

HomeView homeView(const AppContext* context, const QStringList& greetingImages) {
    const bool idle = context && !context->orderOpened.value_or(false) && !greetingImages.isEmpty();
    return idle ? HomeView::Idle : HomeView::Panels;
}

bool showsPayment(const AppContext* context) {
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
        qsizetype end = start;
        while (end < text.size() && isDigit(text[end]) == digits) ++end;
        result += coloured(text.mid(start, end - start), digits ? accent : normal);
        start = end;
    }
    return result;
}

AnonymView anonymView(const AppContext* context, bool upperCase) {
    if (!context || showsClient(context)) return {};
    const Loyalty loyalty = context->order ? context->order->loyalty : Loyalty();
    AnonymView view;
    view.greeting = upperIf(upperCase, loyalty.anonymousGreetingText);
    view.loyaltyText = upperIf(upperCase, loyalty.anonymousLoyaltyText);
    view.visible = !view.greeting.isEmpty() || !view.loyaltyText.isEmpty();
    if (!view.visible) return {};
    view.qrData = loyalty.anonymousQrData;
    return view;
}

ClientView clientView(const AppContext* context, bool upperCase, const QString& recommendationsTitle) {
    if (!showsClient(context)) return {};
    const Order& order = *context->order;
    const Loyalty& loyalty = order.loyalty;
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
    const auto& neutral = config.avatar_placeholder_neutral;
    if (!config.avatar_placeholder_female && !config.avatar_placeholder_male && !neutral)
        return {ProfilePlaceholder::Kind::TintedIcon, kProfileAsset};
    if (!neutral) return {ProfilePlaceholder::Kind::Asset, kProfileAsset};
    const QString host = QUrl(devUrl).host();
    if (!devUrl.isEmpty() && !host.isEmpty()) {
        const QString link = useGlobalLinkIfNeed(*neutral, QStringLiteral("https://") + host);
        const bool svg = link.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
        return {svg ? ProfilePlaceholder::Kind::NetworkSvg : ProfilePlaceholder::Kind::NetworkImage, link};
    }
    return {ProfilePlaceholder::Kind::Asset, QStringLiteral("assets/images/") + neutral->section(QLatin1Char('/'), -1)};
}

QString profileImageUrl(const AppContext* context) {
    return showsClient(context) ? context->order->client->imageUrl : QString();
}

QColor panelBackground() {
    // Modern's grey stays light in the dark theme; there the panel is its card colour lifted a little
    // toward the text, so the cards still stand out.
    return configSwitch([](B r) { return r.colorBasicF8F8F8; }, [](C r) { return r.colorBasic080808; },
                        [](M r) {
                            if (!isDark()) return r.colorBasicD0D0D0;
                            const QColor card = r.colorBasicF0F0F0, text = r.colorBasic202020;
                            const auto lift = [](int from, int to) { return from + (to - from) / 10; };
                            return QColor(lift(card.red(), text.red()), lift(card.green(), text.green()),
                                          lift(card.blue(), text.blue()));
                        });
}

QColor guestCardColor() {
    return configSwitch([](B r) { return r.colorPlainFFFFFF; }, [](C r) { return r.colorSuperDark303030; },
                        [](M r) { return r.colorBasicF0F0F0; });
}

QColor guestTextColor() {
    return configSwitch([](B r) { return r.color101010; }, [](C r) { return r.colorBasicF8F8F8; },
                        [](M r) { return r.colorBasic202020; });
}

QColor guestAccentColor() {
    return configSwitch([](B r) { return r.colorGeneralFF1E1E; }, [](C r) { return r.colorGeneralD1B155; },
                        [](M r) { return r.colorDark583030; });
}

QColor placeholderBackground() {
    return configSwitch([](B r) { return r.colorBasicD8D8D8; }, [](C r) { return r.colorBasicD8D8D8; },
                        [](M r) { return r.colorBasicD0D0D0; });
}

QColor placeholderIconColor() {
    return configSwitch([](B r) { return r.colorDark606060; }, [](C r) { return r.colorDark808080; },
                        [](M r) { return r.colorDark583030; });
}

TextStyle greetingStyle() {
    return guestTextSwitch([](B r) { return r.styleMedium20; }, [](C r) { return r.styleMedium20; },
                           [](M r) { return r.styleMedium20; });
}

TextStyle bodyStyle() {
    return guestTextSwitch([](B r) { return r.styleGSmall2; }, [](C r) { return r.styleSmall14; },
                           [](M r) { return r.styleSmall14; });
}

TextStyle labelStyle() {
    return guestTextSwitch([](B r) { return r.styleSmall12; }, [](C r) { return r.styleSmall12; },
                           [](M r) { return r.styleSmall12; });
}

} // namespace gs::home
