/*
 * Maps each type to one entry and hands out shared pointers by the way that entry was registered:
 * a ready instance, one built at the first request, or the result of a factory call at each
 * request. Instances and factories are stored with their types erased and cast back with the same
 * T that keys the entry. The service() helpers look up the current registry at every call, so
 * swapping it changes what later calls receive.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace gs {

// Process-wide registry of services keyed by type. Tests make their own with ScopedRegistry.
class ServiceRegistry {
public:
    template <typename T> void registerSingleton(std::shared_ptr<T> instance) {
        put<T>(Entry{Kind::Singleton, std::move(instance), {}});
    }

    template <typename T> void registerLazySingleton(std::function<std::shared_ptr<T>()> factory) {
        put<T>(Entry{Kind::LazySingleton, {}, std::move(factory)});
    }

    template <typename T> void registerFactory(std::function<std::shared_ptr<T>()> factory) {
        put<T>(Entry{Kind::Factory, {}, std::move(factory)});
    }

    // P1 and P2 are part of the stored function type. A factory registered for (std::string, int)
    // but requested with (const char*, int) fails with std::bad_any_cast, since no conversion is
    // tried.
    template <typename T, typename P1, typename P2>
    void registerFactoryParam(std::function<std::shared_ptr<T>(P1, P2)> factory) {
        put<T>(Entry{Kind::FactoryParam, {}, std::move(factory)});
    }

    template <typename T> std::shared_ptr<T> get() {
        Entry& entry = find<T>();
        switch (entry.kind) {
        case Kind::Singleton: return std::static_pointer_cast<T>(entry.instance);
        case Kind::LazySingleton:
            if (!entry.instance) {
                // Copy first: the factory may register further entries and rehash the map.
                auto factory = std::any_cast<std::function<std::shared_ptr<T>()>>(entry.factory);
                auto created = factory();
                // The factory may have changed the registry: find throws if it removed T, and an
                // instance stored meanwhile wins over `created`, so callers share one object. A
                // null result leaves the entry empty, and the next request runs the factory again.
                Entry& again = find<T>();
                if (!again.instance) again.instance = created;
                return std::static_pointer_cast<T>(again.instance);
            }
            return std::static_pointer_cast<T>(entry.instance);
        case Kind::Factory: return std::any_cast<std::function<std::shared_ptr<T>()>>(entry.factory)();
        case Kind::FactoryParam: break;
        }
        throw std::logic_error("ServiceRegistry: " + name<T>() + " needs parameters");
    }

    template <typename T, typename P1, typename P2> std::shared_ptr<T> get(P1 p1, P2 p2) {
        Entry& entry = find<T>();
        // Checked before the cast so that a wrong kind gives an error naming the type.
        if (entry.kind != Kind::FactoryParam)
            throw std::logic_error("ServiceRegistry: " + name<T>() + " takes no parameters");
        auto factory = std::any_cast<std::function<std::shared_ptr<T>(P1, P2)>>(entry.factory);
        return factory(std::move(p1), std::move(p2));
    }

    template <typename T> bool isRegistered() const { return m_entries.contains(std::type_index(typeid(T))); }

    // Objects already handed out live on through their shared pointers.
    template <typename T> void unregister() { m_entries.erase(std::type_index(typeid(T))); }

    // The registry every service uses; ScopedRegistry swaps in a fresh one.
    static ServiceRegistry& current();
    // Takes no ownership: the registry must stay alive while it is current. Null brings back the
    // process-wide one at the next current().
    static void setCurrent(ServiceRegistry* registry);

private:
    enum class Kind { Singleton, LazySingleton, Factory, FactoryParam };
    struct Entry {
        Kind kind;
        // Filled at registration for Singleton, after the first get for LazySingleton, and left
        // empty for both factory kinds.
        std::shared_ptr<void> instance;
        std::any factory;
    };

    template <typename T> static std::string name() { return typeid(T).name(); }

    // A second registration of a type throws instead of replacing the first; call unregister
    // before registering it anew.
    template <typename T> void put(Entry entry) {
        auto key = std::type_index(typeid(T));
        if (m_entries.contains(key)) throw std::logic_error("ServiceRegistry: " + name<T>() + " is already registered");
        m_entries.emplace(key, std::move(entry));
    }

    template <typename T> Entry& find() {
        auto it = m_entries.find(std::type_index(typeid(T)));
        if (it == m_entries.end()) throw std::logic_error("ServiceRegistry: " + name<T>() + " is not registered");
        return it->second;
    }

    std::unordered_map<std::type_index, Entry> m_entries;
};

// Shorthand used by services: the current registry's instance of T.
template <typename T> std::shared_ptr<T> service() { return ServiceRegistry::current().get<T>(); }

// P1 and P2 are deduced from the arguments, so service<T>(1, 2) needs a factory registered for
// (int, int).
template <typename T, typename P1, typename P2> std::shared_ptr<T> service(P1 p1, P2 p2) {
    return ServiceRegistry::current().get<T, P1, P2>(std::move(p1), std::move(p2));
}

// Makes a fresh registry current for its lifetime and restores the previous one after.
class ScopedRegistry {
public:
    ScopedRegistry();
    ~ScopedRegistry();
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;
    ServiceRegistry& registry() { return *m_registry; }

private:
    std::unique_ptr<ServiceRegistry> m_registry;
    ServiceRegistry* m_previous;
};

} // namespace gs
