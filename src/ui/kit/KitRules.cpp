/*
 * Answers what the designed widgets look like from three sources: a value the design config sets
 * or the caller passes, a choice by design type, and the colour roles of the current theme. In the
 * button, icon, divider and progress barrier rules an explicit value wins and the others are the
 * fallback. The functions keep no state, so a caller has to ask again after a design change. The
 * counter and countdown functions stand apart: they depend on their arguments alone.
 */
#include "ui/kit/KitRules.h"

#include "branding/services/DesignHelpers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace gs::kit {

namespace {
QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}
} // namespace

QColor buttonFill(bool isEnabled) { return isEnabled ? designColors().accent : designColors().subdued; }

QColor buttonTextColor(bool isEnabled) {
    // A designed colour holds for the disabled button too, so it also overrides the grey of basic.
    if (const auto& designed = currentDesignConfig().button_primary_text_color) return *designed;
    const DesignColorRoles& c = designColors();
    // Only basic greys a disabled button's text.
    return isEnabled ? c.onAccent : byDesignType(c.divider, c.onAccent, c.onAccent);
}

double buttonRadius() {
    if (const auto& designed = currentDesignConfig().button_border_radius) return *designed;
    return byDesignType(4.0, 0.0, 0.0);
}

TextStyle buttonTextStyle() { return scaledTextStyle(designStyles().button); }

bool buttonHasVeil(bool isEnabled) { return !isEnabled && isModern(); }

QColor buttonVeilColor() { return QColor(0, 0, 0, 26); }

QColor fieldUnderline(bool isError, bool hasFocus, const std::optional<QColor>& dividerColor) {
    const DesignColorRoles& c = designColors();
    // Error outranks focus, and focus outranks the caller's divider colour, which shows only on an
    // unfocused field without an error.
    if (isError) return c.error;
    if (hasFocus) return byDesignType(c.text, c.muted, c.muted);
    // The parameter hides the function of the same name, hence the qualified call.
    return kit::dividerColor(dividerColor, false);
}

QColor fieldLabelColor(bool isError) {
    if (isError) return fieldUnderline(true, false, std::nullopt);
    return designColors().label;
}

bool fieldShowsCursor(bool hasFocus, bool isEmpty) { return hasFocus && !isEmpty; }

TextStyle fieldLabelStyle() { return scaledTextStyle(designStyles().label); }

QColor iconColor(const std::optional<QColor>& color) {
    if (color) return *color;
    const DesignColorRoles& c = designColors();
    return byDesignType(c.text, c.divider, c.text);
}

QColor dividerColor(const std::optional<QColor>& color, bool isStrong) {
    if (color) return *color;
    // Only modern draws a strong divider in the text colour.
    return isStrong && isModern() ? designColors().text : designColors().divider;
}

double dividerThickness(const std::optional<double>& thickness) { return thickness.value_or(dividerSize()); }

QColor indicatorDotColor() { return designColors().accent; }

bool indicatorDotsRound() { return !isModern(); }

Preloader preloader(const DesignConfig& config, const std::function<bool(const QString&)>& exists,
                    const std::function<bool(const QString&)>& decodes) {
    const QString file = config.preloader_file.value_or(QString());
    if (file.isEmpty()) return {};
    // Only the last part of the name counts: themes/wait.PNG becomes assets/images/wait.PNG. The
    // lowercase copy serves the extension tests alone, so the lookup keeps the configured case.
    const QString path = QStringLiteral("assets/images/") + file.section(QLatin1Char('/'), -1);
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".svg")))
        return exists(path) ? Preloader{PreloaderKind::Vector, path} : Preloader{PreloaderKind::Empty, {}};
    if (lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg"))) {
        // A missing picture shows nothing, while one that exists but cannot be decoded falls back
        // to the dots.
        if (!exists(path)) return {PreloaderKind::Empty, {}};
        return decodes(path) ? Preloader{PreloaderKind::Picture, path} : Preloader{};
    }
    return {};
}

QColor barcodeTile() { return QColor(Qt::white); }

QColor shimmerBase() { return withAlpha(designColors().divider, 77); }
QColor shimmerHighlight() { return withAlpha(designColors().divider, 153); }

QColor dialogBarrier() { return withAlpha(designColors().shade, byDesignType(102, 204, 102)); }

QColor progressBarrier() { return currentDesignConfig().preloader_tone.value_or(dialogBarrier()); }

QColor cardColor() { return designColors().card; }
QColor cardTextColor() { return designColors().text; }

QColor alertErrorLabelColor() { return fieldUnderline(true, false, std::nullopt); }

TextStyle alertTitleStyle() { return scaledTextStyle(designStyles().title); }
TextStyle alertMessageStyle() { return scaledTextStyle(designStyles().body); }

bool alertTitleFirst() { return isBasic(); }
bool alertSecondaryOutlined() { return isBasic(); }

QColor secondaryButtonBorder() { return cardTextColor(); }
QColor secondaryButtonText() { return cardTextColor(); }

QString counterText(double value, int precision, const QString& separator, const QString& prefix, const QString& suffix,
                    const QString& positivePrefix) {
    // The sign is dropped here and put back below, so the grouping loop meets digits only.
    const QString number = QString::number(std::abs(value), 'f', std::max(precision, 0));
    const QString whole = number.section(QLatin1Char('.'), 0, 0);
    const QString fraction = number.section(QLatin1Char('.'), 1);
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5, and none at the front.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += separator;
        grouped += whole[i];
    }
    // The rounded digits decide the minus: -0.004 at two decimals gives 0.00 without a sign,
    // -0.006 gives -0.01.
    const bool negative = value < 0 && number.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return prefix + (counterReadsAboveZero(value, precision) ? positivePrefix : QString()) +
           (negative ? QStringLiteral("-") : QString()) + grouped +
           (fraction.isEmpty() ? QString() : QStringLiteral(".") + fraction) + suffix;
}

QColor counterColor(double value, int precision, const QColor& plain, const QColor& positive) {
    return counterReadsAboveZero(value, precision) ? positive : plain;
}

bool counterReadsAboveZero(double value, int precision) {
    // Tests the text after rounding, so with no decimals 0.4 reads 0 and fails, while 0.6 reads 1
    // and passes.
    return value > 0 &&
           QString::number(value, 'f', std::max(precision, 0)).contains(QRegularExpression(QStringLiteral("[1-9]")));
}

QString countdownText(int seconds) {
    // Time already run out stays at 0:00. Minutes are not split into hours: 125 gives 2:05 and
    // 3600 gives 60:00.
    seconds = std::max(seconds, 0);
    return QString::number(seconds / 60) + QLatin1Char(':') +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace gs::kit
