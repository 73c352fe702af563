/*
 * Holds one consumer's items until a listener attaches, then passes each straight to its handler.
 * push() and listen() share the queue and flags without a lock, so both belong on one thread.
 */
#include "platform/amqp/AmqpConsumer.h"

namespace gs {

void AmqpConsumer::listen(MessageHandler onMessage, DoneHandler onDone, ErrorHandler onError) {
    m_onMessage = std::move(onMessage);
    m_onDone = std::move(onDone);
    m_onError = std::move(onError);
    m_listening = true;
    while (!m_waiting.empty()) {
        Item item = std::move(m_waiting.front());
        m_waiting.pop_front();
        dispatch(item);
    }
}

void AmqpConsumer::push(Item item) {
    if (m_ended) return;
    // Done or an error sets the flag, so that item still goes through and later ones are dropped.
    m_ended = !std::holds_alternative<AmqpMessage>(item);
    if (m_listening)
        dispatch(item);
    else
        m_waiting.push_back(std::move(item));
}

void AmqpConsumer::dispatch(const Item& item) {
    if (const auto* message = std::get_if<AmqpMessage>(&item)) {
        if (m_onMessage) m_onMessage(*message);
    } else if (const auto* error = std::get_if<AmqpError>(&item)) {
        if (m_onError) m_onError(*error);
    } else if (m_onDone) {
        m_onDone();
    }
}

} // namespace gs
