#pragma once

#include "branding/models/DesignConfig.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace gs::kit {

// The designed widgets' choices of colour, style and shape. Each reads the current design config, so
// it is a function of the design type, the colour theme, the design config and the widget's state.

// Primary button.
QColor buttonFill(bool isEnabled);
QColor buttonTextColor(bool isEnabled);
double buttonRadius(); // also the secondary button's
TextStyle buttonTextStyle();
// The modern design lays a dark veil over a disabled button, under its text.
bool buttonHasVeil(bool isEnabled);
QColor buttonVeilColor();

// Text field.
QColor fieldUnderline(bool isError, bool hasFocus, const std::optional<QColor>& dividerColor);
QColor fieldLabelColor(bool isError);
TextStyle fieldLabelStyle();
// An empty field shows its hint where the cursor would stand, so the cursor waits for the first letter;
// the underline shows the focus meanwhile.
bool fieldShowsCursor(bool hasFocus, bool isEmpty);

QColor iconColor(const std::optional<QColor>& color);

QColor dividerColor(const std::optional<QColor>& color, bool isStrong);
double dividerThickness(const std::optional<double>& thickness);

// Progress indicator.
QColor indicatorDotColor();
bool indicatorDotsRound();

enum class PreloaderKind { Dots, Picture, Vector, Empty };
struct Preloader {
    PreloaderKind kind = PreloaderKind::Dots;
    QString assetPath; // "assets/images/<name>" for a picture or a vector image
    bool operator==(const Preloader&) const = default;
};
// What the progress indicator shows for the design's "preloader_file"; `exists` says whether a packaged
// asset exists and `decodes` whether a packaged picture can be decoded.
Preloader preloader(const DesignConfig& config, const std::function<bool(const QString&)>& exists,
                    const std::function<bool(const QString&)>& decodes);

// Under every barcode: phone cameras need light modules around dark ones, and a dark card gives too
// little contrast, so the tile is the same white in every design type and theme.
QColor barcodeTile();

// Brightness estimate: light when (L + 0.05)^2 > 0.0525, L the WCAG relative luminance.

// Loading placeholder: the sheen's base and highlight.
QColor shimmerBase();
QColor shimmerHighlight();

// Behind a general dialog; the progress overlay's fallback too.
QColor dialogBarrier();
// Behind the progress overlay: the design's "preloader_tone", else the dialog barrier.
QColor progressBarrier();

// The dialog card and the texts on it.
QColor cardColor();
QColor cardTextColor();
QColor alertErrorLabelColor();
TextStyle alertTitleStyle();
TextStyle alertMessageStyle();
// The basic design puts the title above the error label; the others put the label first.
bool alertTitleFirst();
// The secondary button of an alert is the outlined one in the basic design only.
bool alertSecondaryOutlined();
QColor secondaryButtonBorder();
QColor secondaryButtonText();

// The animated counter's text: `value` with `precision` decimals and `separator` between groups of
// three digits of the whole part, between `prefix` and `suffix`; `positivePrefix` follows `prefix` while
// the number reads above zero.
QString counterText(double value, int precision, const QString& separator, const QString& prefix, const QString& suffix,
                    const QString& positivePrefix = {});
// The counter's colour at `value`: `positive` while the number reads above zero, else `plain`.
QColor counterColor(double value, int precision, const QColor& plain, const QColor& positive);

// Whether a counter's number reads above zero as shown with `precision` decimals (0.004 at two decimals
// reads 0.00). A running counter passes through every value between two, so a sign or a highlight that
// belongs to positive numbers is decided by this for the number on screen, not for the run's end.
bool counterReadsAboveZero(double value, int precision);

// "m:ss" of the remaining whole seconds.
QString countdownText(int seconds);

} // namespace gs::kit
