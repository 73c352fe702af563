#include "terminal-sim/fakes/FakeRequest.h"

namespace gs::sim {

QByteArray FakeRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

Json FakeRequest::json() const {
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_discarded() ? Json() : parsed;
}

QUrlQuery FakeRequest::form() const {
    // '+' stands for a space in form bodies; QUrlQuery leaves it as it is.
    QByteArray text = body;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

} // namespace gs::sim
