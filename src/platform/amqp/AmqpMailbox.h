#pragma once

#include <QObject>

#include <functional>
#include <mutex>

namespace gs {

// Hands work from the worker thread to the thread of a receiver object, as queued calls.
// After detach() nothing more is posted, so the receiver may go away.
class AmqpMailbox {
public:
    explicit AmqpMailbox(QObject* receiver) : m_receiver(receiver) {}

    void post(std::function<void()> work); // any thread
    void detach();                         // the receiver's thread

private:
    std::mutex m_mutex;
    QObject* m_receiver;
};

} // namespace gs
