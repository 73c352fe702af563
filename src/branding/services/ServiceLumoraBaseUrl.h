#pragma once

#include "branding/models/Localization.h"

namespace gs {

// The current localisation: always a new one with every default, so it adds nothing to the design.
class ServiceLumoraBaseUrl {
public:
    Localization getLocalization() const { return Localization{}; }
};

} // namespace gs
