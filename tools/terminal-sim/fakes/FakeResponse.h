#pragma once

#include "terminal-sim/fakes/FakeRequest.h"

#include <QByteArray>

#include <chrono>

namespace gs::sim {

// What a fake service answers: a status, a body, and how long it waits before answering.
struct FakeResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    std::chrono::milliseconds delay{0};

    static FakeResponse json(int status, const Json& body, std::chrono::milliseconds delay = {});
    static FakeResponse text(int status, const QByteArray& body, std::chrono::milliseconds delay = {});
    // An answer so late that the client gives up first.
    static FakeResponse never();
};

} // namespace gs::sim
