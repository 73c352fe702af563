#pragma once

#include <QObject>
#include <QSizeF>

namespace gs {

// Sizes are written for a reference screen and scaled to the window by width, height and font factors.
class ServiceDisplayScale : public QObject {
    Q_OBJECT
    Q_PROPERTY(double widthFactor READ widthFactor NOTIFY scaleChanged)
    Q_PROPERTY(double heightFactor READ heightFactor NOTIFY scaleChanged)
    Q_PROPERTY(double fontFactor READ fontFactor NOTIFY scaleChanged)
    Q_PROPERTY(double guestFontFactor READ guestFontFactor NOTIFY scaleChanged)

public:
    // From the window's logical size and device pixel ratio; an invalid window changes nothing.
    void init(QSizeF logicalSize, double devicePixelRatio, bool windowAlive = true);

    Q_INVOKABLE double scaleW(double n) const { return n * m_widthFactor; }
    Q_INVOKABLE double scaleH(double n) const { return n * m_heightFactor; }
    Q_INVOKABLE double scaleF(double n) const { return n * m_fontFactor; }
    // The guest's screens' texts: the font factor times the installation's large-text factor.
    double scaleGuestF(double n) const { return n * guestFontFactor(); }
    bool isWideScreen() const { return m_defaultSize.height() != m_defaultSize.width(); }

    double widthFactor() const { return m_widthFactor; }
    double heightFactor() const { return m_heightFactor; }
    double fontFactor() const { return m_fontFactor; }
    double guestFontFactor() const { return m_fontFactor * m_textScale; }
    double textScale() const { return m_textScale; }
    // Enlarges the guest's texts only; the technician's screens keep the font factor.
    void setTextScale(double textScale);
    QSizeF defaultSize() const { return m_defaultSize; }
    // The window's logical size at the last init; empty before it.
    QSizeF windowSize() const { return m_windowSize; }

Q_SIGNALS:
    void scaleChanged();

private:
    static QSizeF chooseDefaultSize(double width, double height);

    QSizeF m_defaultSize{1024, 768};
    QSizeF m_windowSize;
    double m_widthFactor = 1;
    double m_heightFactor = 1;
    double m_fontFactor = 1;
    double m_textScale = 1;
};

} // namespace gs
