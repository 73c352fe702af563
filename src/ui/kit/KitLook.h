/*
 * Lets QML bind a widget to the design rules without knowing the design type. Inputs are plain
 * members that QML writes directly and that notify with inputChanged(); outputs are read-only
 * getters that notify with changed(), which the constructor also fires for any input. A new
 * property has to follow the same split, or bindings on it miss updates. One type serves buttons,
 * fields, dividers, counters and dialogs alike, so a widget sets the inputs that matter to it and
 * leaves the rest at their defaults.
 */
#pragma once

#include "ui/kit/ViewState.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace gs {

// The designed widgets' look for QML: the widget's state goes in, the colours, fonts and shapes of
// the current design come out, and every output notifies when the state or the design changes.
class KitLook : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    // State. An invalid colour (the default) means "not given".
    Q_PROPERTY(bool isEnabled MEMBER m_isEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool isError MEMBER m_isError NOTIFY inputChanged)
    Q_PROPERTY(bool hasFocus MEMBER m_hasFocus NOTIFY inputChanged)
    Q_PROPERTY(bool isEmpty MEMBER m_isEmpty NOTIFY inputChanged)
    Q_PROPERTY(bool isStrong MEMBER m_isStrong NOTIFY inputChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY inputChanged)
    Q_PROPERTY(double thickness MEMBER m_thickness NOTIFY inputChanged)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY inputChanged)

    // `text` upper-cased when the design says so.
    Q_PROPERTY(QString upperText READ upperText NOTIFY changed)

    Q_PROPERTY(QColor buttonFill READ buttonFill NOTIFY changed)
    Q_PROPERTY(QColor buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(double buttonRadius READ buttonRadius NOTIFY changed)
    Q_PROPERTY(QFont buttonFont READ buttonFont NOTIFY changed)
    Q_PROPERTY(bool buttonVeil READ buttonVeil NOTIFY changed)
    Q_PROPERTY(QColor buttonVeilColor READ buttonVeilColor NOTIFY changed)
    Q_PROPERTY(double outlineWidth READ outlineWidth NOTIFY changed)
    Q_PROPERTY(QColor underline READ underline NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY changed)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY changed)
    Q_PROPERTY(bool cursorShown READ cursorShown NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    Q_PROPERTY(double dividerThickness READ dividerThickness NOTIFY changed)
    Q_PROPERTY(QColor dotColor READ dotColor NOTIFY changed)
    Q_PROPERTY(bool dotsRound READ dotsRound NOTIFY changed)
    Q_PROPERTY(int preloaderKind READ preloaderKind NOTIFY changed)
    Q_PROPERTY(QUrl preloaderSource READ preloaderSource NOTIFY changed)
    Q_PROPERTY(QColor shimmerBase READ shimmerBase NOTIFY changed)
    Q_PROPERTY(QColor shimmerHighlight READ shimmerHighlight NOTIFY changed)
    Q_PROPERTY(QColor dialogBarrier READ dialogBarrier NOTIFY changed)
    Q_PROPERTY(QColor progressBarrier READ progressBarrier NOTIFY changed)
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor cardText READ cardText NOTIFY changed)
    Q_PROPERTY(QColor errorLabel READ errorLabel NOTIFY changed)
    Q_PROPERTY(QFont titleFont READ titleFont NOTIFY changed)
    Q_PROPERTY(QFont messageFont READ messageFont NOTIFY changed)
    Q_PROPERTY(QColor secondaryBorder READ secondaryBorder NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(bool titleFirst READ titleFirst NOTIFY changed)
    Q_PROPERTY(bool secondaryOutlined READ secondaryOutlined NOTIFY changed)

public:
    // Gives QML names for the numbers preloaderKind() returns: Dots is 0, Picture 1, Vector 2 and
    // Empty 3. Keep the order in step with kit::PreloaderKind, because the value is cast and not
    // translated.
    enum PreloaderKind { Dots, Picture, Vector, Empty };
    Q_ENUM(PreloaderKind)

    explicit KitLook(QObject* parent = nullptr);

    QString upperText() const;
    QColor buttonFill() const;
    QColor buttonText() const;
    double buttonRadius() const;
    QFont buttonFont() const;
    // True only while isEnabled is false and the design is the modern one.
    bool buttonVeil() const;
    QColor buttonVeilColor() const;
    double outlineWidth() const;
    // isError wins over hasFocus, and both win over `color`, which counts only for a field at
    // rest.
    QColor underline() const;
    QColor labelColor() const;
    QFont labelFont() const;
    // Needs hasFocus and a false isEmpty, so the widget has to keep isEmpty in step with its text.
    bool cursorShown() const;
    QColor iconColor() const;
    // A valid `color` is returned as it is, and isStrong then has no effect.
    QColor dividerColor() const;
    double dividerThickness() const;
    QColor dotColor() const;
    bool dotsRound() const;
    // An int and not the enum; compare it with the PreloaderKind names in QML.
    int preloaderKind() const;
    QUrl preloaderSource() const;
    QColor shimmerBase() const;
    QColor shimmerHighlight() const;
    QColor dialogBarrier() const;
    QColor progressBarrier() const;
    QColor cardColor() const;
    QColor cardText() const;
    QColor errorLabel() const;
    QFont titleFont() const;
    QFont messageFont() const;
    QColor secondaryBorder() const;
    QColor secondaryText() const;
    bool titleFirst() const;
    bool secondaryOutlined() const;
    // Of `color`: the scaffold's status-bar icons are dark on a light colour.

    Q_INVOKABLE QString counterText(double value, int precision, const QString& separator, const QString& prefix,
                                    const QString& suffix, const QString& positivePrefix) const;
    // A function and not a property, since the counter passes its running value with each call. A
    // binding that calls it runs again when the properties it reads change, not on changed(), so
    // the colours passed in should themselves be bound to the design.
    Q_INVOKABLE QColor counterColor(double value, int precision, const QColor& plain, const QColor& positive) const;

Q_SIGNALS:
    void inputChanged(); // any input; the outputs follow with changed()

private:
    // The defaults describe an enabled widget at rest, so one that sets no state gets the ordinary
    // look.
    bool m_isEnabled = true;
    bool m_isError = false;
    bool m_hasFocus = false;
    bool m_isEmpty = false;
    bool m_isStrong = false;
    // Default-constructed and therefore invalid, which the getters read as "not given".
    QColor m_color;
    double m_thickness = -1; // negative: not given
    QString m_text;
};

} // namespace gs
