/*
 * Runs the game on scripted remote values and checks whether they reach the saved record, the live
 * configs or neither. The fixture offers two valid JSON records, which start-up saves without
 * applying. InitAsync() must then refuse malformed records, while FetchAsync() applies the new
 * values or falls back on the saved ones. The tests alter the shared `remote` between calls and
 * read the outcome from stored data, live configs and the log.
 */
#include "game/config/remote_config_validator.h"
#include "game/economy/place_cell_service.h"
#include "game/services_test.h"
#include "sdk/remote_values.h"

namespace Game::Scripts {
namespace {

// Calls each completion inside the call itself, so a test settles the outcome by setting the
// fields beforehand. An empty optional means success. GetString() checks contains() first because
// at() would throw for an absent key.
struct ScriptedValues : IRemoteValues {
    std::string GetString(const std::string& key) const override {
        return values.contains(key) ? values.at(key) : "";
    }
    void Fetch(Completion completion) override { completion(fetchError); }
    void Activate(Completion completion) override { completion(activateError); }
    FetchStatus LastFetchStatus() const override { return status; }
    std::int64_t LastFetchTime() const override { return 0; }

    std::map<std::string, std::string> values;
    std::optional<std::string> fetchError, activateError;
    FetchStatus status = FetchStatus::Success;
};

struct RemoteConfigTest : ServicesTest {
    // The constructor runs before SetUp(), so the values are in place before the services can ask
    // for them.
    RemoteConfigTest() {
        remote->values["AdBreak"] = R"({"ConfigName":"x","AdRefreshTime":120})";
        remote->values["PlaceCell"] =
            R"({"ConfigName":"x","Cells":[{"Id":1,"PriceItemId":"Coins","Price":0}]})";
    }
    // The scripted source goes in after the base registration, so that nothing registered there
    // can replace it.
    void Register() override {
        ServicesTest::Register();
        IRemoteValues::DefaultInstance() = remote;
    }
    static int AdRefreshTime() {
        return Get<IStaticDataService>().Configs()->AdBreakConfig->AdRefreshTime;
    }

    std::shared_ptr<ScriptedValues> remote = std::make_shared<ScriptedValues>();
};

// The remote 120 is only stored: the live config keeps its authored 240, and plot 1 stays closed
// although the remote record prices it at 0.
TEST_F(RemoteConfigTest, StartUpStoresValidRecordsButKeepsTheAuthoredValues) {
    EXPECT_EQ(Stored().RemoteConfigData->AdBreakConfig.value().AdRefreshTime, 120);
    EXPECT_EQ(Stored().RemoteConfigData->PlaceCellConfig.value().Cells.size(), 1u);
    EXPECT_EQ(Logged("[RemoteConfig] Registry is null — skipping apply"), 1);
    EXPECT_EQ(AdRefreshTime(), 240);
    EXPECT_FALSE(Get<IPlaceCellService>().IsCellOpen(1));
}

TEST_F(RemoteConfigTest, ABadValueIsReportedAndLeavesTheStoredRecord) {
    // Each row holds a key, its JSON and part of the expected message. Wrong types, nulls, absent
    // or extra fields and broken JSON share "mismatch", while well-formed records with bad values
    // get messages of their own. The number in "Cell[1]" is the position in the list, counted from
    // 0.
    const struct {
        const char *key, *text, *error;
    } cases[] = {
        {"AdBreak", R"({"ConfigName":"x","AdRefreshTime":0})", "AdRefreshTime=0 in config 'x'"},
        {"AdBreak", R"({"ConfigName":"","AdRefreshTime":5})", "ConfigName is empty in"},
        {"AdBreak", R"({"ConfigName":"x","AdRefreshTime":5,"Extra":1})", "mismatch"},
        {"AdBreak", R"({"ConfigName":"x"})", "mismatch"},
        {"AdBreak", R"({"ConfigName":null,"AdRefreshTime":5})", "mismatch"},
        {"AdBreak", R"({"ConfigName":"x","AdRefreshTime":[]})", "mismatch"},
        {"AdBreak", R"({"ConfigName":)", "mismatch"},
        {"AdBreak", "null", "mismatch"},
        {"PlaceCell", R"({"ConfigName":"x","Cells":[]})", "Cells list is empty"},
        {"PlaceCell", R"({"ConfigName":"x","Cells":[null]})", "mismatch"},
        {"PlaceCell", R"({"ConfigName":"x","Cells":[{"Id":1,"Price":1}]})", "mismatch"},
        {"PlaceCell", R"({"ConfigName":"x","Cells":[{"Id":1,"PriceItemId":"C","Price":-1}]})",
         "Cell[0] has invalid price -1"},
        {"PlaceCell",
         R"({"ConfigName":"x","Cells":[{"Id":0,"PriceItemId":"C","Price":0},
                                       {"Id":1,"PriceItemId":"","Price":1}]})",
         "Cell[1] has empty PriceItemId"},
    };
    const Json before = ToJson(Live().RemoteConfigData);
    for (const auto& [key, text, error] : cases) {
        SCOPED_TRACE(text);
        ExpectError(error);
        // Rows share messages, so the count is compared with its earlier value, not with 1.
        const int earlier = Logged(error);
        // Replacing the whole map leaves the other key without a record, so only this row's value
        // is under test.
        remote->values = {{key, text}};
        Get<IRemoteConfigService>().InitAsync().Result();
        EXPECT_GT(Logged(error), earlier);
        EXPECT_EQ(ToJson(Live().RemoteConfigData), before);
    }
}

TEST_F(RemoteConfigTest, AFetchAppliesNewValuesOrFallsBackOnTheStoredOnes) {
    const auto fetch = [&] {
        const Task<bool> done = Get<RemoteConfigService>().FetchAsync();
        Step(4);
        return done.Result();
    };
    const Ref<PlaceCellConfig> plots = Get<IStaticDataService>().Configs()->PlaceCellConfig;
    // The authored values must be cached before a fetch overwrites them, or RestoreProperties()
    // below would have nothing to go back to.
    plots->CacheProperties();
    remote->values["AdBreak"] = R"({"ConfigName":"y","AdRefreshTime":30})";

    remote->fetchError = "offline";
    EXPECT_FALSE(fetch());
    remote->fetchError.reset();
    remote->status = FetchStatus::Pending;
    EXPECT_FALSE(fetch());
    remote->status = FetchStatus::Success;
    remote->activateError = "busy";
    EXPECT_FALSE(fetch());
    // After the three failures the live value is the stored 120, neither the authored 240 nor the
    // 30 that was never activated.
    EXPECT_EQ(AdRefreshTime(), 120);

    remote->activateError.reset();
    EXPECT_TRUE(fetch());
    EXPECT_EQ(Logged("[AdBreak] UpdateTimer 00:00:30"), 1);
    // The stored record prices plot 1 at 0, which opens it once applied; restoring the authored
    // cells closes it again.
    EXPECT_TRUE(Get<IPlaceCellService>().IsCellOpen(1));
    plots->RestoreProperties();
    EXPECT_FALSE(Get<IPlaceCellService>().IsCellOpen(1));
}

TEST_F(RemoteConfigTest, ValidatePropertiesWarnsOfSuspectFields) {
    ExpectError("CellConfig in id of config 'name' is null");
    // Only a null record fails. A record with a suspect field, here a price of -3, still passes
    // and merely logs a warning.
    EXPECT_FALSE(RemoteConfigValidator::ValidateProperties<CellConfig>({}, "name", "id"));
    EXPECT_TRUE(RemoteConfigValidator::ValidateProperties<CellConfig>(CellConfig{0, "C", -3},
                                                                      "name", "id"));
    EXPECT_EQ(Logged("Field 'Price' has invalid int value -3 for id (name)"), 1);
}

} // namespace
} // namespace Game::Scripts
