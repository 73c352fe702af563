/*
 * Holds a payload and a search text for QML together with the row model built from them. The
 * setters keep their own copy and forward the value to the model, so both must change through them
 * to stay in step.
 */
#pragma once

#include "ui/kit/ViewState.h"
#include "ui/technician/DebugDataRows.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace gs {

// The payload tree's state: the payload shown, the search text marked in it, and its rows.
class WidgetDebugDataState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant payload READ payload WRITE setPayload NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(gs::DebugDataRows* rows READ rows CONSTANT)

public:
    explicit WidgetDebugDataState(QObject* parent = nullptr) : ViewState(parent, 0) {}

    QVariant payload() const { return QVariant::fromValue(m_payload); }
    void setPayload(const QVariant& payload);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    // Points to a member: the address stays the same and is valid as long as this object lives.
    DebugDataRows* rows() { return &m_rows; }

private:
    DebugPayload m_payload;
    QString m_searchText;
    DebugDataRows m_rows;
};

} // namespace gs
