#pragma once

#include "branding/models/ColorTheme.h"
#include "branding/models/DesignConfig.h"

#include <QColor>

namespace gs {

// The current design type's colours by what they are for. The screens choose roles; which field of
// the design type plays a role is decided here only.
struct DesignColorRoles {
    QColor panel;     // the screen behind the cards
    QColor card;      // a card on the panel, a dialog
    QColor raised;    // a tile on a card: title bars, loyalty boxes; classic's guest card
    QColor shade;     // the veil behind a dialog (before its transparency); modern's dish card
    QColor text;      // text on the panel and on cards
    QColor muted;     // secondary text, icons of placeholders
    QColor divider;   // dividers, placeholders
    QColor accent;    // the primary button, the progress dots
    QColor onAccent;  // text on the accent
    QColor subdued;   // a disabled button, classic's frame lines
    QColor brand;     // the design's general colour: the first promotion tag
    QColor highlight; // highlighted amounts
    QColor error;
    QColor success;
    QColor label;     // a text field's label
    QColor indicator; // the page indicator's current page
    QColor inverse;   // a small badge set against the panel: the page indicator
    QColor onInverse; // text on the inverse
};

// Text styles by role, before any scaling.
struct DesignStyleRoles {
    TextStyle caption;  // small print: modifiers, labels, dish cards
    TextStyle line;     // a list line: order positions, summary rows
    TextStyle label;    // a text field's label, promotion tags
    TextStyle body;     // running text of alerts and guest panels
    TextStyle title;    // titles and greetings
    TextStyle button;   // a button's text
    TextStyle headline; // the payment dialog's title
    TextStyle display;  // a promotion's title
};

struct DesignRoles {
    DesignColorRoles color;
    DesignStyleRoles style;
};

DesignRoles designRoles(const DesignConfigBasic& record, ColorTheme theme);
DesignRoles designRoles(const DesignConfigClassic& record, ColorTheme theme);
DesignRoles designRoles(const DesignConfigModern& record, ColorTheme theme);

// The config's colour theme, else the design type's own: basic light, classic dark, modern light.
ColorTheme colorThemeOf(const DesignConfig& config);

} // namespace gs
