#pragma once

#include "platform/amqp/AmqpConnection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace gs {

// The thread that holds one broker connection. Commands run on it one at a time, in order;
// between them it reads deliveries and services heartbeats. It never waits for its owner:
// stop() only asks, and the thread closes the connection and ends on its own.
class AmqpWorker {
public:
    using Command = std::function<void(AmqpConnection&)>;
    // Called on the worker thread for every broker event and for the loss of the connection.
    struct Sink {
        std::function<void(AmqpEvent)> event;
        std::function<void(AmqpError)> loss;
    };

    explicit AmqpWorker(Sink sink);
    ~AmqpWorker(); // stops without waiting
    AmqpWorker(const AmqpWorker&) = delete;
    AmqpWorker& operator=(const AmqpWorker&) = delete;

    void submit(Command command);
    // The commands already submitted still run; then the connection is closed and the thread ends.
    void stop();

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Command> commands;
        bool stopping = false;
        Sink sink;
    };

    static void run(std::shared_ptr<State> state);
    static bool pause(State& state, std::chrono::milliseconds wait);
    static void reportLoss(State& state, AmqpConnection& connection);

    std::shared_ptr<State> m_state;
};

} // namespace gs
