#pragma once

#include <QString>

namespace gs {

// The user-facing texts of the request pipeline (translations errorConnection, errorUnknown and
// authErrorTitle), as built in.
struct RequestTexts {
    static QString errorConnection() { return QStringLiteral("Не удалось подключиться к интернету"); }
    static QString errorUnknown() { return QStringLiteral("Что-то пошло не так"); }
    static QString authErrorTitle() { return QStringLiteral("Не удалось войти в аккаунт"); }
};

} // namespace gs
