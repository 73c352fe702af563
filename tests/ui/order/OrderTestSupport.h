#pragma once

#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "support/BrandingTestSupport.h"
#include "support/di/ServiceRegistry.h"

namespace gs::test {

// The design type and colour theme of one case, with an optional design config beside them.
inline void useDesign(const char* preset, const char* theme, const Json& extra = Json::object()) {
    Json design = extra;
    design["preset"] = preset;
    applyBuildConfig(buildConfigWithDesign(design));
    service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
}

inline Order orderFrom(const char* json) { return Order::fromJson(Json::parse(json)); }

// Makes `json` the current context, as a delivered message would.
inline void setContext(const Json& json) { service<ServiceAppContext>()->setContext(AppContext::fromJson(json)); }

} // namespace gs::test
