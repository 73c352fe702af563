#pragma once

#include <QCoroTask>
#include <QString>

namespace gs {

// The debug switches, persisted in storage. While locked, debug counts as disabled.
class ServiceLumoraDebug {
public:
    explicit ServiceLumoraDebug(bool debugLocked) : m_debugLocked(debugLocked) {}

    bool debugLocked() const { return m_debugLocked; }
    void setDebugLocked(bool value) { m_debugLocked = value; }

    bool isDebugEnabled() const;
    void setDebugEnabled(bool value);

    bool isSavedLogsInFile() const;
    // Stores the negated switch, then rebuilds the logger with or without its file.
    QCoro::Task<void> switchSavedLogsInFile();

    bool isSlowRequests() const;
    void setSlowRequests(bool value);
    QString getSlowRequestsUrl() const;
    void setSlowRequestsUrl(const QString& text);
    QString getSlowRequestsMs() const;
    void setSlowRequestsMs(const QString& text);
    // Hands (ms, URL part) to the request slow-down when on, with a URL part and a positive whole ms; else
    // (0, "").
    void updateSlowRequests();

    bool isUseDefaultConfig() const;
    void setUseDefaultConfig(bool value);

private:
    bool m_debugLocked;
};

} // namespace gs
