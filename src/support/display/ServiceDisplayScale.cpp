/*
 * Derives the width, height and font factors that scale reference sizes to the window. init picks
 * a reference screen by the window's shape and divides the window by it; setTextScale changes only
 * the extra factor for guests. Both announce changes through scaleChanged, after the fields are
 * set, so bindings read the new values.
 */
#include "support/display/ServiceDisplayScale.h"

#include "support/logger/Log.h"
#include "support/tools/NumberText.h"

#include <cmath>

namespace gs {

QSizeF ServiceDisplayScale::chooseDefaultSize(double width, double height) {
    // The switch lies at 7/6, midway between 1 and 4/3: 1.1 gives the square reference, 1920x1080
    // the wide one.
    const double ratio = width / height;
    const double fromWide = std::fabs(ratio - 4.0 / 3.0);
    const double fromSquare = std::fabs(ratio - 1.0);
    // A tie or an undefined ratio keeps the wide reference.
    return fromSquare < fromWide ? QSizeF(768, 768) : QSizeF(1024, 768);
}

void ServiceDisplayScale::init(QSizeF logicalSize, double devicePixelRatio, bool windowAlive) {
    if (!windowAlive) {
        logE(QStringLiteral("Error init context is Null or not mounted"));
        return;
    }
    m_windowSize = logicalSize;
    const double w = logicalSize.width() * devicePixelRatio;
    const double h = logicalSize.height() * devicePixelRatio;
    logI(QStringLiteral("Display size h[%1] w[%2]").arg(shortestDoubleText(h), shortestDoubleText(w)));

    // The reference is in device pixels like w and h, so the pixel ratio cancels out: 1280x800 at
    // ratio 2 gives 2560/2048 = 1.25 and 1600/1536, about 1.04.
    m_defaultSize = chooseDefaultSize(w, h) * devicePixelRatio;
    logI(QStringLiteral("Default size Size(%1, %2)")
             .arg(shortestDoubleText(m_defaultSize.width()), shortestDoubleText(m_defaultSize.height())));

    m_widthFactor = w / m_defaultSize.width();
    m_heightFactor = h / m_defaultSize.height();
    // The smaller factor keeps text from outgrowing the tighter dimension.
    m_fontFactor = m_widthFactor < m_heightFactor ? m_widthFactor : m_heightFactor;
    logI(QStringLiteral("ScaleFactor in app w[%1] h[%2] fs[%3]")
             .arg(shortestDoubleText(m_widthFactor), shortestDoubleText(m_heightFactor),
                  shortestDoubleText(m_fontFactor)));

    Q_EMIT scaleChanged();
}

void ServiceDisplayScale::setTextScale(double textScale) {
    if (textScale == m_textScale) return;
    m_textScale = textScale;
    logI(QStringLiteral("Text scale for guests [%1]").arg(shortestDoubleText(textScale)));
    Q_EMIT scaleChanged();
}

} // namespace gs
