#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "game/progress/remote_config_data.h"

namespace Game::Scripts::Infrastructure::Service {

/// Every field is required and not null, at any depth, and no other member is allowed.
inline constexpr Reader StrictContractResolver = Readers::Strict;

/// Stands between the texts of the remote service and the game. Whatever it rejects, it logs.
class RemoteConfigValidator {
public:
    /// None for malformed JSON, for JSON of any other shape than `T`, and for the text "null".
    template <class T>
    static std::optional<T> StrictDeserialize(std::string_view json, std::string_view configName,
                                              std::string_view id) {
        try {
            return FromJson<std::optional<T>>(Json::Parse(json), StrictContractResolver);
        } catch (const JsonError& error) {
            Log::Error("[RemoteConfig] JSON mismatch for {} in {} ({}): {}", TypeName(typeid(T)),
                       id, configName, error.what());
            return std::nullopt;
        }
    }

    /// Warns of fields that are null, negative or not a number. False only when there is no record.
    template <class T>
    static bool ValidateProperties(std::optional<T> expected, std::string_view configName,
                                   std::string_view id) {
        const std::string type = TypeName(typeid(T));
        if (!expected) {
            Log::Error("[RemoteConfig] {} in {} of config '{}' is null", type, id, configName);
            return false;
        }
        const FieldList fields(*expected);
        for (const Field& field : fields) WarnIfSuspect(field, type, configName, id);
        return true;
    }

    static bool IsValid(const RemoteAdBreakWrapper& record);
    static bool IsValid(const RemotePlaceCellWrapper& record);

private:
    static void WarnIfSuspect(const Field& field, std::string_view type,
                              std::string_view configName, std::string_view id);
};

} // namespace Game::Scripts::Infrastructure::Service
