#pragma once

#include "terminal-sim/fakes/FakeServer.h"

namespace gs::sim {

// The log server's push endpoint behind basic authentication. Keeps the body of every push it
// receives and answers as told: accepted (204), entries too far behind (400 naming the oldest
// acceptable time), a server failure (500) or no answer at all.
class FakeLogServer final : public FakeServer {
public:
    static constexpr const char* kPushPath = "/loki/api/v1/push/mobile";

    enum class Mode { accept, tooFarBehind, fail, silent };

    FakeLogServer(QString user, QString password) : m_user(std::move(user)), m_password(std::move(password)) {}

    void accept() { m_mode = Mode::accept; }
    // oldestAcceptable is quoted as given, so a test can hand an unreadable one too.
    void rejectTooFarBehind(QString oldestAcceptable) {
        m_mode = Mode::tooFarBehind;
        m_oldestAcceptable = std::move(oldestAcceptable);
    }
    void fail() { m_mode = Mode::fail; }
    void stayDumb() { m_mode = Mode::silent; }

    // The JSON body of every push received, accepted or not, in order.
    std::vector<Json> pushes() const;

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    QString m_user;
    QString m_password;
    Mode m_mode = Mode::accept;
    QString m_oldestAcceptable;
};

} // namespace gs::sim
