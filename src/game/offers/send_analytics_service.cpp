/*
 * Turns player actions into named analytics events. Each method gathers its values, looking up
 * item configs or the play time where needed, and passes them to Send, which builds one set of
 * fields for analytics and another for the log. Nothing is kept between calls.
 */
#include "game/offers/send_analytics_service.h"

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "game/economy/inventory_service.h"
#include "game/progress/play_time_service.h"
#include "qor/analytics/analytics_manager.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

/// An enumeration value is sent by its name, and logged by its number.
struct Parameter {
    // Member order matters: sent is initialised before logged, which copies it while an
    // enumeration is still a number. Only then does the body replace sent with the name.
    template <class T>
    Parameter(const char* name, const T& value) : name(name), sent(ToJson(value)), logged(sent) {
        if constexpr (NamedEnum<T>) sent = EnumName(value);
    }

    // Not copied, so the text must outlive the Parameter; the callers here pass literals.
    const char* name;
    Json sent;
    Json logged;
};

void Send(const char* eventName, std::initializer_list<Parameter> parameters) {
    AnalyticsManager::Fields fields;
    Json logged;
    for (const Parameter& parameter : parameters) {
        fields[parameter.name] = parameter.sent;
        logged.Set(parameter.name, parameter.logged);
    }
    // Only the analytics call depends on the build. The log line is written in release builds too,
    // despite its prefix.
    if (!Application::IsDevelopmentBuild()) AnalyticsManager::Log(eventName, fields);
    Log::Info("[Editor] SendAnalytics: {} {}", eventName, logged.Dump());
}

} // namespace

SendAnalyticsService::SendAnalyticsService(IPlayTimeService& playTimeService,
                                           IInventoryService& inventoryService)
    : _playTimeService(playTimeService), _inventoryService(inventoryService) {}

void SendAnalyticsService::BuyEgg(const std::string& eggId) {
    const Ref<ItemConfig> egg = _inventoryService.GetItemConfig(eggId);
    // An id without a config drops the event instead of sending it with gaps.
    if (!egg) return;

    Send("Buy_egg", {{"EggRarity", egg->EggProperties.Rare}, {"EggType", egg->EggProperties.Type}});
}

void SendAnalyticsService::SpawnPet(const std::string& petId, const std::string& eggId) {
    const Ref<ItemConfig> pet = _inventoryService.GetItemConfig(petId);
    const Ref<ItemConfig> egg = _inventoryService.GetItemConfig(eggId);
    if (!pet || !egg) return;

    Send("Spawn_pet", {{"PetName", pet->Id},
                       {"EggRarity", egg->EggProperties.Rare},
                       {"PetRarity", pet->PetProperties.Rare},
                       {"PetType", pet->PetProperties.Type}}); // The grade, not the kind.
}

void SendAnalyticsService::UpgradeConveyor(int level) {
    Send("Upgrade_conveyor", {{"Level", level}, {"PlayTime", _playTimeService.GetPlayTime()}});
}

void SendAnalyticsService::OfflineRewards(bool useRewards) {
    Send("Offline_reward", {{"Reward", useRewards}});
}

void SendAnalyticsService::BuyTerritory(int count, int price) {
    Send("Buy_territory", {{"Number", count}, {"Price", price}});
}

void SendAnalyticsService::OpenPanel(UIId uiId) {
    // Converted to its name here, so the log shows the name as well, unlike an enumeration passed
    // as it is.
    Send("Open_panel", {{"PanelName", EnumName(uiId)}});
}

} // namespace Game::Scripts::Infrastructure::Service
