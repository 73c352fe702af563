/*
 * Posts queued calls under a mutex, so no post can use the receiver once detach() has returned.
 */
#include "platform/amqp/AmqpMailbox.h"

namespace gs {

void AmqpMailbox::post(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    if (m_receiver) QMetaObject::invokeMethod(m_receiver, std::move(work), Qt::QueuedConnection);
}

void AmqpMailbox::detach() {
    std::lock_guard lock(m_mutex);
    m_receiver = nullptr;
}

} // namespace gs
