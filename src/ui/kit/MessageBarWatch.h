#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace gs {

class ToolsFlushbar;

// Whether the message bar at the top of the screen shows, for pages that make room for it. Uses
// ToolsFlushbar.
class MessageBarWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)

public:
    explicit MessageBarWatch(QObject* parent = nullptr);

    bool shown() const;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<ToolsFlushbar> m_flushbar;
};

} // namespace gs
