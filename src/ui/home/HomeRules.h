#pragma once

#include "app/models/AppContext.h"
#include "branding/models/DesignConfig.h"

#include <QColor>
#include <QSizeF>
#include <QString>

namespace gs::home {

// The home screen's decisions, as functions of the context, the design and the window.

enum class HomeView { Idle, Panels };

// The idle slideshow takes the whole screen when no order is open and a greeting image is usable;
// everything else (also the payment overlay) lives in the two-panel view.
HomeView homeView(const AppContext* context, const QStringList& greetingImages);
// Over both panels while the terminal is on its payment screen or the order is paid.
bool showsPayment(const AppContext* context);
// The known client's panel, else the anonymous guest's.
bool showsClient(const AppContext* context);
// The left panel's share of the width: 540 of 1024 on a wide screen, half otherwise.
double leftPanelShare(bool isWideScreen);
QString screenParamsLine(bool isWideScreen, QSizeF windowSize);

// Rich text (Qt's styled text) of `text` with every run of the digits 0 to 9 in `accent` and the rest in
// `normal`; markup characters in the text are escaped, line breaks kept.
QString digitRunsRichText(const QString& text, const QColor& normal, const QColor& accent);

// The anonymous guest's panel; nothing for a known client.
struct AnonymView {
    bool visible = false;
    QString greeting;
    QString loyaltyText;
    QString qrData;
    bool operator==(const AnonymView&) const = default;
};
AnonymView anonymView(const AppContext* context, bool upperCase);

// The known client's panel.
struct ClientView {
    bool visible = false;
    QString name;
    bool showPoints = false;
    QString pointsText;
    QString bottomText; // empty: no divider and no bottom text
    bool tall = false;  // h(416) rather than h(200)
    bool operator==(const ClientView&) const = default;
};
// `recommendationsTitle`: the translated title as written; upper-casing is applied here.
ClientView clientView(const AppContext* context, bool upperCase, const QString& recommendationsTitle);

// The client picture's stand-in.
struct ProfilePlaceholder {
    enum class Kind { TintedIcon, Asset, NetworkSvg, NetworkImage };
    Kind kind = Kind::TintedIcon;
    QString source; // an asset path ("assets/images/...") or a URL
    bool operator==(const ProfilePlaceholder&) const = default;
};
// `devUrl`: the build config's development URL while it is in development mode, else empty.
ProfilePlaceholder profilePlaceholder(const DesignConfig& config, const QString& devUrl);
// The client's picture URL, empty when any part is missing.
QString profileImageUrl(const AppContext* context);

// Colours of the design, for the home screen.
QColor panelBackground(); // the left panel
QColor guestCardColor();  // the guest's panel on it
QColor guestTextColor();
QColor guestAccentColor();
QColor placeholderBackground();
QColor placeholderIconColor();

// Text styles of the guest's panels, scaled by the font factor.
TextStyle greetingStyle(); // the anonymous greeting, the client's name and bottom text
TextStyle bodyStyle();     // the loyalty text
TextStyle labelStyle();    // "Привет," and the points label

} // namespace gs::home
