/*
 * Picks the widgets' colours, text styles and shapes for the current design, and formats the
 * counter and countdown texts. Most look functions pass one lambda per design type to a switch
 * helper, while a value the design config itself supplies takes precedence over that choice.
 * Nothing is stored between calls, so a result holds for the design and state at the moment of
 * asking. Several functions borrow from one another, so a colour changed for a field or a card
 * also shows in alerts, dividers or secondary buttons.
 */
#include "ui/kit/KitRules.h"

#include "branding/services/DesignHelpers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace gs::kit {

namespace {
using B = const DesignConfigBasic&;
using C = const DesignConfigClassic&;
using M = const DesignConfigModern&;

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}
} // namespace

QColor buttonFill(bool isEnabled) {
    return configSwitch([&](B r) { return isEnabled ? r.colorGeneralFF1E1E : r.colorBasicF8F8F8; },
                        [&](C r) { return isEnabled ? r.colorGeneralD1B155 : r.colorSecondary625225; },
                        [&](M r) { return isEnabled ? r.colorSecondaryFFDC60 : r.colorDark583030; });
}

QColor buttonTextColor(bool isEnabled) {
    // A text colour from the design config applies to the disabled button too, so there only the
    // fill, and modern's veil, show the state.
    if (const auto& designed = currentDesignConfig().button_primary_text_color) return *designed;
    return configSwitch([&](B r) { return isEnabled ? r.colorBasicF8F8F8 : r.colorBasicD8D8D8; },
                        [](C r) { return r.colorBasic080808; },
                        [](M r) { return isDark() ? r.colorBasicF0F0F0 : r.colorBasic202020; });
}

double buttonRadius() {
    if (const auto& designed = currentDesignConfig().button_border_radius) return *designed;
    return configSwitch([](B) { return 4.0; }, [](C) { return 0.0; }, [](M) { return 0.0; });
}

TextStyle buttonTextStyle() {
    return textSwitch([](B r) { return r.styleMedium20; }, [](C r) { return r.styleSmall14; },
                      [](M r) { return r.styleMedium20; });
}

bool buttonHasVeil(bool isEnabled) { return !isEnabled && isModern(); }

// Black at alpha 26 of 255, about 10 %.
QColor buttonVeilColor() { return QColor(0, 0, 0, 26); }

QColor fieldUnderline(bool isError, bool hasFocus, const std::optional<QColor>& dividerColor) {
    // Error is tested before focus, so a focused field with an error keeps the error colour.
    if (isError)
        return configSwitch([](B r) { return r.colorErrorFF1E1E; }, [](C r) { return r.colorErrorD15555; },
                            [](M r) { return r.colorError7F0000; });
    if (hasFocus)
        return configSwitch([](B r) { return r.color101010; }, [](C r) { return r.colorDark808080; },
                            [](M r) { return r.colorDark583030; });
    return kit::dividerColor(dividerColor, false);
}

QColor fieldLabelColor(bool isError) {
    // The error branch of fieldUnderline returns first, so the other two arguments play no part;
    // label and line share one error colour.
    if (isError) return fieldUnderline(true, false, std::nullopt);
    // Classic's brown all but vanishes on its dark card, so the dark theme takes the gold; modern's
    // light grey is its card's own colour, so the label takes the card's text colour.
    return configSwitch([](B r) { return r.colorGeneral008D42; },
                        [](C r) { return isDark() ? r.colorGeneralD1B155 : r.colorSecondary625225; },
                        [](M r) { return r.colorBasic202020; });
}

bool fieldShowsCursor(bool hasFocus, bool isEmpty) { return hasFocus && !isEmpty; }

TextStyle fieldLabelStyle() {
    return textSwitch([](B r) { return r.styleSmall12; }, [](C r) { return r.styleSmall12; },
                      [](M r) { return r.styleSmall14; });
}

QColor iconColor(const std::optional<QColor>& color) {
    if (color) return *color;
    return configSwitch([](B r) { return r.color101010; }, [](C r) { return r.colorBasicD8D8D8; },
                        [](M r) { return r.colorBasic202020; });
}

QColor dividerColor(const std::optional<QColor>& color, bool isStrong) {
    if (color) return *color;
    // Only modern tells a strong divider from a plain one; the other two ignore isStrong.
    return configSwitch([](B r) { return r.colorBasicD8D8D8; }, [](C r) { return r.colorBasicD8D8D8; },
                        [&](M r) { return isStrong ? r.colorBasic202020 : r.colorBasicD0D0D0; });
}

double dividerThickness(const std::optional<double>& thickness) { return thickness.value_or(dividerSize()); }

QColor indicatorDotColor() {
    return configSwitch([](B r) { return r.colorGeneralFF1E1E; }, [](C r) { return r.colorGeneralD1B155; },
                        [](M r) { return r.colorSecondaryFFDC60; });
}

bool indicatorDotsRound() { return !isModern(); }

Preloader preloader(const DesignConfig& config, const std::function<bool(const QString&)>& exists,
                    const std::function<bool(const QString&)>& decodes) {
    const QString file = config.preloader_file.value_or(QString());
    if (file.isEmpty()) return {};
    // Only the last part of the configured path counts: "a/b/logo.svg" becomes
    // "assets/images/logo.svg".
    const QString path = QStringLiteral("assets/images/") + file.section(QLatin1Char('/'), -1);
    // Lower case serves the suffix tests alone; the asset is looked up with its name's own case.
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".svg")))
        return exists(path) ? Preloader{PreloaderKind::Vector, path} : Preloader{PreloaderKind::Empty, {}};
    if (lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg"))) {
        // A missing file shows nothing, while one that exists but cannot be decoded falls back to
        // the dots, as does an unknown suffix or no file at all. Existence is tested first, so
        // `decodes` is asked only about a file that is there.
        if (!exists(path)) return {PreloaderKind::Empty, {}};
        return decodes(path) ? Preloader{PreloaderKind::Picture, path} : Preloader{};
    }
    return {};
}

QColor barcodeTile() { return QColor(Qt::white); }

namespace {
QColor placeholderColor() {
    return configSwitch([](B r) { return r.colorBasicD8D8D8; }, [](C r) { return r.colorBasicD8D8D8; },
                        [](M r) { return r.colorBasicD0D0D0; });
}
} // namespace

// Both sheen colours are the same placeholder colour and differ in opacity: 77 of 255 is about 30
// %, 153 is 60 %.
QColor shimmerBase() { return withAlpha(placeholderColor(), 77); }
QColor shimmerHighlight() { return withAlpha(placeholderColor(), 153); }

QColor dialogBarrier() {
    return configSwitch([](B r) { return withAlpha(r.colorPlain000000, 102); },
                        [](C r) { return withAlpha(r.colorSuperDark303030, 204); },
                        [](M r) { return withAlpha(r.colorPlain000000, 102); });
}

// A configured tone is used with its own alpha; the 40 % or 80 % opacity belongs to the fallback.
QColor progressBarrier() { return currentDesignConfig().preloader_tone.value_or(dialogBarrier()); }

QColor cardColor() {
    // Classic's backdrop is its super-dark colour, so the card takes the plain one (black in the dark
    // theme, white in the light) to keep its edge.
    return configSwitch([](B r) { return r.colorPlainFFFFFF; }, [](C r) { return r.colorPlain000000; },
                        [](M r) { return r.colorBasicF0F0F0; });
}

QColor cardTextColor() {
    return configSwitch([](B r) { return r.color101010; }, [](C r) { return r.colorBasicF8F8F8; },
                        [](M r) { return r.colorBasic202020; });
}

QColor alertErrorLabelColor() { return fieldUnderline(true, false, std::nullopt); }

TextStyle alertTitleStyle() {
    return textSwitch([](B r) { return r.styleMedium20; }, [](C r) { return r.styleMedium20; },
                      [](M r) { return r.styleMedium20; });
}

TextStyle alertMessageStyle() {
    return textSwitch([](B r) { return r.styleGSmall2; }, [](C r) { return r.styleSmall14; },
                      [](M r) { return r.styleSmall14; });
}

bool alertTitleFirst() { return isBasic(); }
bool alertSecondaryOutlined() { return isBasic(); }

QColor secondaryButtonBorder() { return cardTextColor(); }
QColor secondaryButtonText() { return cardTextColor(); }

QString counterText(double value, int precision, const QString& separator, const QString& prefix, const QString& suffix,
                    const QString& positivePrefix) {
    // Formatted without its sign, so the grouping below counts digits only. QString::number writes
    // a '.' in any locale, which the split relies on; a negative precision is taken as 0, which
    // leaves no fraction and no point.
    const QString number = QString::number(std::abs(value), 'f', std::max(precision, 0));
    const QString whole = number.section(QLatin1Char('.'), 0, 0);
    const QString fraction = number.section(QLatin1Char('.'), 1);
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: "1234567" gets one at
        // i = 1 (6 left) and i = 4 (3 left), giving 1,234,567 with a comma. i > 0 keeps "123" from
        // starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += separator;
        grouped += whole[i];
    }
    // Judged by the rounded digits, so -0.004 at two decimals reads 0.00 and not -0.00.
    const bool negative = value < 0 && number.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return prefix + (counterReadsAboveZero(value, precision) ? positivePrefix : QString()) +
           (negative ? QStringLiteral("-") : QString()) + grouped +
           (fraction.isEmpty() ? QString() : QStringLiteral(".") + fraction) + suffix;
}

QColor counterColor(double value, int precision, const QColor& plain, const QColor& positive) {
    // The same test decides the positive prefix in counterText, so colour and prefix change at the
    // same value.
    return counterReadsAboveZero(value, precision) ? positive : plain;
}

bool counterReadsAboveZero(double value, int precision) {
    // The sign is tested apart because the pattern looks for a nonzero digit and would also match
    // "-1.50".
    return value > 0 &&
           QString::number(value, 'f', std::max(precision, 0)).contains(QRegularExpression(QStringLiteral("[1-9]")));
}

QString countdownText(int seconds) {
    // A countdown that has run past its end stays at 0:00. Minutes are not folded into hours: 125
    // gives 2:05 and 3600 gives 60:00.
    seconds = std::max(seconds, 0);
    return QString::number(seconds / 60) + QLatin1Char(':') +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace gs::kit
