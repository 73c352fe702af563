#pragma once

#include <QString>

namespace gs {

// Base of every event; delivery matches the exact run-time type, never a base type.
struct Event {
    virtual ~Event() = default;
};

struct EventDesignUpdate : Event {};
struct EventFigmaUpdate : Event {};
struct EventLinkWatchChanged : Event {};
struct EventDishImageLoaded : Event {
    explicit EventDishImageLoaded(QString url) : imageUrl(std::move(url)) {}
    QString imageUrl;
};

} // namespace gs
