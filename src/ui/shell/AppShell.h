#pragma once

#include "support/display/ServiceDisplayScale.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <QObject>
#include <QQmlEngine>

namespace gs {

// What the root window binds to: the navigator, the progress overlay, the toasts and the scale.
class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(gs::ToolsNavigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(gs::ToolsProgressIndicator* progress READ progress CONSTANT)
    Q_PROPERTY(gs::ToolsFlushbar* flushbar READ flushbar CONSTANT)
    Q_PROPERTY(gs::ServiceDisplayScale* scale READ scale CONSTANT)

public:
    static AppShell* create(QQmlEngine*, QJSEngine*);
    static AppShell& instance();

    ToolsNavigator* navigator() const;
    ToolsProgressIndicator* progress() const;
    ToolsFlushbar* flushbar() const;
    ServiceDisplayScale* scale() const;

private:
    AppShell() = default;
};

} // namespace gs
