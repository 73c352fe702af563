#pragma once

#include "app/api/models/AuthData.h"
#include "support/TestServices.h"
#include "support/backend/RecordingAlertPresenter.h"
#include "terminal-sim/fakes/FakeAuthServer.h"
#include "terminal-sim/fakes/FakeErrorTrackingServer.h"
#include "terminal-sim/fakes/FakePayloadsServer.h"
#include "terminal-sim/fakes/FakeTerminalsServer.h"

#include <memory>

namespace gs::test {

// The application's services with every backend a loopback fake, alerts recorded.
class Backend {
public:
    static inline const QString kPassword = QStringLiteral("pa+ss&w=rd ?Z!");

    Backend();

    // Holds a token the auth fake accepts, as after an earlier grant.
    AuthData signIn();
    // Holds a token no service accepts any more.
    void holdStaleToken();
    // Sends error reports to the tracking fake.
    void enableErrorTracking();
    // Waits (in real time, for the background sends) until the tracking fake holds n events.
    bool waitForEvents(std::size_t n);
    // Every log line and error event, as one text to search.
    QString everythingRecorded();

    sim::FakeAuthServer auth{QStringLiteral("master"), QStringLiteral("guest-screen-app"), kPassword};
    sim::FakePayloadsServer payloads{&auth};
    sim::FakeTerminalsServer terminals{&auth};
    sim::FakeErrorTrackingServer tracking;
    TestServices services{true};
    std::shared_ptr<RecordingAlertPresenter> alerts = std::make_shared<RecordingAlertPresenter>();
};

// A root payload for the payloads fake.
sim::Json samplePayload(const QString& terminalId);

} // namespace gs::test
