#include "platform/amqp/AmqpWorker.h"

#include <thread>

namespace gs {

namespace {

// The longest a wait for broker frames lasts before the queue of commands is looked at again.
// Heartbeats need a call into the library at least every second or two; a short turn also keeps
// commands (a declaration, a close) from waiting long behind an idle connection.
constexpr std::chrono::milliseconds kPollInterval{250};

} // namespace

AmqpWorker::AmqpWorker(Sink sink) : m_state(std::make_shared<State>()) {
    m_state->sink = std::move(sink);
    std::thread(run, m_state).detach();
}

AmqpWorker::~AmqpWorker() { stop(); }

void AmqpWorker::submit(Command command) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->commands.push_back(std::move(command));
    }
    m_state->wake.notify_all();
}

void AmqpWorker::stop() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
}

bool AmqpWorker::pause(State& state, std::chrono::milliseconds wait) {
    std::unique_lock lock(state.mutex);
    return !state.wake.wait_for(lock, wait, [&] { return state.stopping; });
}

void AmqpWorker::reportLoss(State& state, AmqpConnection& connection) {
    if (auto loss = connection.takeLoss()) state.sink.loss(*loss);
}

void AmqpWorker::run(std::shared_ptr<State> state) {
    AmqpConnection connection([&state](std::chrono::milliseconds wait) { return pause(*state, wait); });
    for (;;) {
        Command command;
        {
            std::unique_lock lock(state->mutex);
            if (!connection.isOpen())
                state->wake.wait(lock, [&] { return state->stopping || !state->commands.empty(); });
            if (!state->commands.empty()) {
                command = std::move(state->commands.front());
                state->commands.pop_front();
            } else if (state->stopping) {
                break;
            }
        }
        if (command)
            command(connection);
        else if (auto event = connection.waitForEvent(kPollInterval))
            state->sink.event(std::move(*event));
        reportLoss(*state, connection);
    }
    connection.close();
}

} // namespace gs
