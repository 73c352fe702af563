#pragma once

#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "support/ui/ToolsProgressIndicator.h"

#include <QObject>
#include <QQmlEngine>

namespace gs {

// What the root window binds to: the navigator, the progress overlay and the toasts.
class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(gs::ToolsNavigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(gs::ToolsProgressIndicator* progress READ progress CONSTANT)
    Q_PROPERTY(gs::ToolsFlushbar* flushbar READ flushbar CONSTANT)

public:
    static AppShell* create(QQmlEngine*, QJSEngine*);
    static AppShell& instance();

    ToolsNavigator* navigator() const;
    ToolsProgressIndicator* progress() const;
    ToolsFlushbar* flushbar() const;

private:
    AppShell() = default;
};

} // namespace gs
