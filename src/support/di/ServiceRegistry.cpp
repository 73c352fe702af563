/*
 * Keeps the pointer to the current registry and falls back to a process-wide one, built on first
 * use.
 */
#include "support/di/ServiceRegistry.h"

namespace gs {

namespace {
ServiceRegistry* g_current = nullptr;
}

ServiceRegistry& ServiceRegistry::current() {
    if (!g_current) {
        static ServiceRegistry processRegistry;
        g_current = &processRegistry;
    }
    return *g_current;
}

void ServiceRegistry::setCurrent(ServiceRegistry* registry) { g_current = registry; }

// m_previous is read through current() before the swap, so it is never null and nested scopes
// unwind in reverse order.
ScopedRegistry::ScopedRegistry()
    : m_registry(std::make_unique<ServiceRegistry>()), m_previous(&ServiceRegistry::current()) {
    ServiceRegistry::setCurrent(m_registry.get());
}

ScopedRegistry::~ScopedRegistry() { ServiceRegistry::setCurrent(m_previous); }

} // namespace gs
