#pragma once

#include "support/time/Scheduler.h"

#include <QString>

namespace gs {

// The artificial request slow-down: set by the debug switches, applied by the request log interceptor.
class SlowRequestSetting {
public:
    void set(Milliseconds delay, QString urlPart) {
        m_delay = delay;
        m_urlPart = std::move(urlPart);
    }

    Milliseconds delay() const { return m_delay; }
    const QString& urlPart() const { return m_urlPart; }

    // How long a response of this URL is held back; zero when slow-down is off or the URL does not match.
    Milliseconds delayFor(const QString& url) const {
        if (m_urlPart.isEmpty() || m_delay <= Milliseconds(0)) return Milliseconds(0);
        return url.toLower().contains(m_urlPart.toLower()) ? m_delay : Milliseconds(0);
    }

private:
    Milliseconds m_delay{0};
    QString m_urlPart;
};

} // namespace gs
