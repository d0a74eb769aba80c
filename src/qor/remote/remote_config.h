#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "qor/scenes/loadable.h"

namespace Qor {

/// A key that the remote values do not have.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& key)
        : out_of_range("The key '" + key + "' was not found.") {}
};

/// Values that a server may change without a new release. They are fetched once a run, on first
/// need, and only on a phone. Main thread only.
class RemoteConfig {
public:
    using Dictionary = OrderedMap<Json>;

    /// Done once the fetch has ended, however it went.
    class IService : public ILoadable {
    public:
        struct UpdatedEvent {
            void operator+=(Action<> handler) const { service.AddHandler(std::move(handler)); }
            void operator-=(const Action<>& handler) const { service.RemoveHandler(handler); }

            IService& service;
        };

        /// A handler runs once, in the frame after the service is done.
        UpdatedEvent OnUpdated() { return {*this}; }

        /// These throw for an unknown key and for a value of another kind.
        virtual std::string GetString(const std::string& key) const = 0;
        virtual int GetInt(const std::string& key) const = 0;
        virtual bool GetBool(const std::string& key) const = 0;
        virtual Dictionary GetDictionary(const std::string& key) const = 0;

        float progress() const override { return isDone() ? 1 : 0; }
        std::string GetProgressBytesString() const override { return {}; }
        void Dispose() override {}

    private:
        virtual void AddHandler(Action<> handler) = 0;
        virtual void RemoveHandler(const Action<>& handler) = 0;
    };

    static const std::shared_ptr<IService>& GetService();
    /// Starts no fetch.
    static bool IsUpdated();
    /// Calls back once the values are in: at once, if they are already.
    static void Update(Action<> callback);
    /// Has the next scene transition wait for the values.
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, std::string defaultValue,
                                 bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
    static Dictionary GetDictionary(const std::string& key, Dictionary defaultValue,
                                    bool throwOnNotFound = false);

private:
    class InvalidService;
};

} // namespace Qor
