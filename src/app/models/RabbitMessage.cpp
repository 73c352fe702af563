#include "app/models/RabbitMessage.h"

#include "support/time/DateTimeText.h"

#include <QRegularExpression>

namespace gs {

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    // Qt reads milliseconds only: cut longer fractions, and accept a blank between date and time.
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}(?::\d{2})?)(?:[.,](\d{1,3})\d*)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    QString normalized = match.captured(1) + QLatin1Char('T') + match.captured(2);
    if (match.hasCaptured(3)) normalized += QLatin1Char('.') + match.captured(3).leftJustified(3, QLatin1Char('0'));
    QString zone = match.captured(4);
    if (zone.size() == 5) zone.insert(3, QLatin1Char(':'));
    const QDateTime value = QDateTime::fromString(normalized + zone, Qt::ISODateWithMs);
    if (!value.isValid()) return std::nullopt;
    return value;
}

QString toIsoText(const QDateTime& value) {
    if (value.timeSpec() == Qt::LocalTime) return isoLocalText(value);
    return isoLocalText(value.toUTC()) + QLatin1Char('Z');
}

UpdateConfigData UpdateConfigData::fromJson(const Json& json) {
    requireObject(json, "data");
    UpdateConfigData d;
    d.terminalId = reqText(json, "terminal_id");
    d.key = reqText(json, "key");
    const Json& data = reqMember(json, "data");
    if (!data.is_object()) throw wrongType("data", "an object", data);
    d.data = reqModel<TerminalConfigData>(json, "data");
    return d;
}

Json UpdateConfigData::toJson() const {
    return Json{{"terminal_id", terminalId}, {"key", key}, {"data", data.toJson()}};
}

CreateTaskData CreateTaskData::fromJson(const Json& json) {
    requireObject(json, "data");
    CreateTaskData t;
    t.id = textOr(json, "id", {});
    t.terminalId = textOr(json, "terminal_id", {});
    t.componentKey = textOr(json, "component_key", {});
    t.relative_expiration = intOr(json, "relative_expiration", 0);
    t.method = textOr(json, "method", {});
    const Json& payload = reqMember(json, "payload");
    if (!payload.is_object()) throw wrongType("payload", "an object", payload);
    t.payload = reqModel<AppContext>(json, "payload");
    if (const auto created = optText(json, "created_at")) {
        t.createdAt = parseIsoDateTime(*created);
        if (!t.createdAt) throw JsonError("created_at", "not an ISO 8601 date-time: \"" + created->toStdString() + "\"");
    }
    return t;
}

Json CreateTaskData::toJson() const {
    Json json{{"id", id},
              {"terminal_id", terminalId},
              {"component_key", componentKey},
              {"relative_expiration", relative_expiration},
              {"method", method},
              {"payload", payload.toJson()}};
    if (createdAt) json["created_at"] = toIsoText(*createdAt);
    return json;
}

RabbitMessage RabbitMessage::fromJson(const Json& json) {
    requireObject(json, "message");
    RabbitMessage m;
    m.method = reqText(json, "method");
    const Json& data = reqMember(json, "data");
    if (!data.is_object()) throw wrongType("data", "an object", data);
    if (m.isConfigUpdate()) m.data = reqModel<UpdateConfigData>(json, "data");
    else if (m.method == QLatin1String("create_task")) m.data = reqModel<CreateTaskData>(json, "data");
    else m.data = data;
    return m;
}

Json RabbitMessage::toJson() const {
    Json json{{"method", method}};
    std::visit(
        [&json](const auto& d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, Json>) json["data"] = d;
            else json["data"] = d.toJson();
        },
        data);
    return json;
}

bool RabbitMessage::isGsUpdateContext() const {
    const auto* task = std::get_if<CreateTaskData>(&data);
    return task && task->isGsUpdateContext();
}

QString RabbitMessage::addressTerminalId() const {
    if (const auto* task = std::get_if<CreateTaskData>(&data)) return task->terminalId;
    if (const auto* update = std::get_if<UpdateConfigData>(&data)) return update->terminalId;
    return {};
}

QString RabbitMessage::addressComponentKey() const {
    if (const auto* task = std::get_if<CreateTaskData>(&data)) return task->componentKey;
    if (const auto* update = std::get_if<UpdateConfigData>(&data)) return update->key;
    return {};
}

} // namespace gs
