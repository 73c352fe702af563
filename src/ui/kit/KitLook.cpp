/*
 * Answers QML's property reads by passing the widget's stored state to the rules in gs::kit and
 * turning their results into Qt types. Each getter computes its value afresh, so nothing here can
 * go stale, but QML asks again only after a changed() signal. "Not given" is held as an invalid
 * colour or a negative thickness on the QML side and becomes an empty optional before a rule sees
 * it.
 */
#include "ui/kit/KitLook.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceAssets.h"
#include "branding/tools/TextStyleFont.h"
#include "support/di/ServiceRegistry.h"
#include "ui/kit/AssetUrl.h"
#include "ui/kit/KitRules.h"

#include <QImageReader>

namespace gs {

namespace {
// QML has no std::optional, so an invalid QColor stands for "none"; a transparent colour is still
// valid and counts as given.
std::optional<QColor> given(const QColor& color) {
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

// Runs on every read of the kind or the source, so the two agree as long as the design config and
// assets stay the same. canRead() checks that the image format is recognised and does not decode
// the whole picture.
kit::Preloader currentPreloader() {
    return kit::preloader(
        currentDesignConfig(), [](const QString& path) { return service<ServiceAssets>()->isAssetExists(path); },
        [](const QString& path) { return QImageReader(assetFile(path)).canRead(); });
}
} // namespace

KitLook::KitLook(QObject* parent) : ViewState(parent, Design | Scale) {
    // Forwards any input change to the signal the outputs notify with; without it a binding on
    // buttonFill would keep its old colour after isEnabled changed.
    connect(this, &KitLook::inputChanged, this, &KitLook::changed);
}

QString KitLook::upperText() const { return toUpperCaseIfDefault(m_text); }
QColor KitLook::buttonFill() const { return kit::buttonFill(m_isEnabled); }
QColor KitLook::buttonText() const { return kit::buttonTextColor(m_isEnabled); }
double KitLook::buttonRadius() const { return kit::buttonRadius(); }
QFont KitLook::buttonFont() const { return textStyleFont(kit::buttonTextStyle()); }
bool KitLook::buttonVeil() const { return kit::buttonHasVeil(m_isEnabled); }
QColor KitLook::buttonVeilColor() const { return kit::buttonVeilColor(); }
double KitLook::outlineWidth() const { return dividerSize(); }
QColor KitLook::underline() const { return kit::fieldUnderline(m_isError, m_hasFocus, given(m_color)); }
QColor KitLook::labelColor() const { return kit::fieldLabelColor(m_isError); }
QFont KitLook::labelFont() const { return textStyleFont(kit::fieldLabelStyle()); }
bool KitLook::cursorShown() const { return kit::fieldShowsCursor(m_hasFocus, m_isEmpty); }
QColor KitLook::iconColor() const { return kit::iconColor(given(m_color)); }
QColor KitLook::dividerColor() const { return kit::dividerColor(given(m_color), m_isStrong); }
double KitLook::dividerThickness() const {
    // Zero is a given thickness and is passed on; only a negative one falls back to the design's
    // divider size.
    return kit::dividerThickness(m_thickness < 0 ? std::nullopt : std::optional<double>(m_thickness));
}
QColor KitLook::dotColor() const { return kit::indicatorDotColor(); }
bool KitLook::dotsRound() const { return kit::indicatorDotsRound(); }
// The cast relies on kit::PreloaderKind and KitLook::PreloaderKind listing the same kinds in the
// same order.
int KitLook::preloaderKind() const { return static_cast<int>(currentPreloader().kind); }
QUrl KitLook::preloaderSource() const {
    const kit::Preloader preloader = currentPreloader();
    // Dots and Empty carry no path, so both give an empty URL; preloaderKind tells them apart.
    return preloader.assetPath.isEmpty() ? QUrl() : assetUrl(preloader.assetPath);
}
QColor KitLook::shimmerBase() const { return kit::shimmerBase(); }
QColor KitLook::shimmerHighlight() const { return kit::shimmerHighlight(); }
QColor KitLook::dialogBarrier() const { return kit::dialogBarrier(); }
QColor KitLook::progressBarrier() const { return kit::progressBarrier(); }
QColor KitLook::cardColor() const { return kit::cardColor(); }
QColor KitLook::cardText() const { return kit::cardTextColor(); }
QColor KitLook::errorLabel() const { return kit::alertErrorLabelColor(); }
QFont KitLook::titleFont() const { return textStyleFont(kit::alertTitleStyle()); }
QFont KitLook::messageFont() const { return textStyleFont(kit::alertMessageStyle()); }
QColor KitLook::secondaryBorder() const { return kit::secondaryButtonBorder(); }
QColor KitLook::secondaryText() const { return kit::secondaryButtonText(); }
bool KitLook::titleFirst() const { return kit::alertTitleFirst(); }
bool KitLook::secondaryOutlined() const { return kit::alertSecondaryOutlined(); }
QString KitLook::counterText(double value, int precision, const QString& separator, const QString& prefix,
                             const QString& suffix, const QString& positivePrefix) const {
    return kit::counterText(value, precision, separator, prefix, suffix, positivePrefix);
}
QColor KitLook::counterColor(double value, int precision, const QColor& plain, const QColor& positive) const {
    return kit::counterColor(value, precision, plain, positive);
}

} // namespace gs
