#pragma once

#include "ui/kit/ViewState.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace gs {

// The debug data screen: a payload's tree with a search, and its export as text. Uses ToolsNavigator,
// ToolsFlushbar and AppPaths.
class ScreenDebugDataState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant payload READ payload WRITE setPayload NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)

public:
    static constexpr const char* kExportName = "debug.txt";

    explicit ScreenDebugDataState(QObject* parent = nullptr) : ViewState(parent, 0) {}

    QVariant payload() const { return m_payload; }
    void setPayload(const QVariant& payload);
    QString title() const;
    QString searchText() const { return m_searchText; }
    // Kept lower-cased, as every comparison ignores case.
    void setSearchText(const QString& text);

    Q_INVOKABLE void back();
    // Writes what the search selects to "debug.txt" in the documents folder and puts it on the
    // clipboard: the desktop's way of handing it on. Returns the file's path, empty when it failed.
    Q_INVOKABLE QString onShareTap();

private:
    QVariant m_payload;
    QString m_searchText;
};

} // namespace gs
