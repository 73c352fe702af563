#pragma once

#include "platform/rest/RequestTexts.h"

namespace gs {

// The request texts from the application's translations (errorConnection, errorUnknown,
// authErrorTitle); the built-in text while no build config is applied, so a request never fails
// for want of a text.
class TranslatedRequestTexts final : public RequestTexts {
public:
    QString errorConnection() const override;
    QString errorUnknown() const override;
    QString authErrorTitle() const override;
};

} // namespace gs
