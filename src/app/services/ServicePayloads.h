#pragma once

#include "app/models/PayloadModels.h"

#include <optional>

namespace gs {

// The pairing with one POS terminal, in memory and in storage.
class ServicePayloads {
public:
    void init();
    void setData(const std::optional<RootPayload>& payload);
    void clear() { setData(std::nullopt); }

    const std::optional<RootPayload>& payload() const { return m_payload; }

private:
    std::optional<RootPayload> m_payload;
};

} // namespace gs
