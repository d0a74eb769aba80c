/*
 * Feeds arbitrary bytes to the places where the game reads text from outside, such as saved
 * progress, remote values, templates and receipts. A target either starts one sandbox in its
 * constructor and reuses it, or builds a new one for each input when the input has to be there
 * before the start. Require turns a broken promise into an exception, while MayRefuse swallows the
 * exceptions that count as a polite refusal. A table at the end pairs names with makers, and
 * MakeTarget picks from it.
 */
#include "fuzz/targets.h"

#include "engine/core/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/preference_file.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/ui/text/text_layout.h"
#include "fuzz/sandbox.h"
#include "game/config/remote_config_service.h"
#include "game/windows/window_service.h"
#include "qor/core/json_text.h"
#include "qor/localization/localization_text.h"
#include "qor/purchases/attribution_provider.h"
#include "qor/purchases/iap_product.h"
#include "qor/remote/config_service.h"
#include "qor/store/application_info_loader.h"
#include "sdk/attribution.h"

namespace Fuzz {
namespace {

using namespace Game::Scripts;

// Throws a plain std::logic_error. MayRefuse catches only its subclass std::invalid_argument, so a
// broken promise gets out even from inside a wrapped operation.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(fmt::format("It is not true that {}.", promise));
}

/// For an operation whose way to refuse an input is to throw.
void MayRefuse(const std::function<void()>& operation) {
    // Exceptions of other types, std::out_of_range for one, pass through and count as errors that
    // have escaped.
    try {
        operation();
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
}

template <class Service>
Service& Get() {
    return Installer::GetContainer().Resolve<Service>();
}

void RequireLoadableSave() {
    Get<ISaveLoadService>().SaveProgress();
    // Counted after the save, so that only what the loading logs can fail the check.
    const int errors = Log::ErrorCount();
    Require(Get<ISaveLoadService>().LoadProgress() && Log::ErrorCount() == errors,
            "the game can load what it has saved");
}

/// A target whose inputs leave no trace, so that one run serves them all.
class InOneRun : public Target {
protected:
    // The member is built before this body runs, and a derived constructor runs after it, so
    // derived targets find the game already started.
    InOneRun() { sandbox.Start(); }

    Sandbox sandbox;
};

class Preferences final : public InOneRun {
    void Feed(std::string_view input) override {
        const Testing::TemporaryFolder folder;
        WriteFile(folder / "prefs.json", input);
        PreferenceFile file(folder.Path());
        const PreferenceValues values = file.Load().current;
        // A file that is gone after the load must have been put aside with its bytes unchanged.
        // The folder is new for each input, so nothing older can already hold the first number.
        if (!IsFile(folder / "prefs.json"))
            Require(ReadFile(folder / "prefs.json.unreadable-1") == input, "a bad file is kept");

        Require(!file.Save(values), "the values can be saved");
        // Compares with what the first load made of the input, not with the input itself. Bad
        // bytes may turn into other values, but those have to survive a save and a load.
        Require(file.Load().current == values, "the values come back");
    }
};

class Progress final : public Target {
public:
    Progress() { _sandbox.StartInGarden(); }

    void Feed(std::string_view input) override {
        // The run is shared between inputs. Without this, a "BrokenProgress" left by an earlier
        // input would satisfy the check below.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(SaveLoadService::progressKey, std::string(input));
        const int errors = Log::ErrorCount();
        std::optional<PlayerProgress> progress = Get<ISaveLoadService>().LoadProgress();
        if (Log::ErrorCount() > errors)
            Require(PlayerPrefs::HasKey("BrokenProgress"), "a bad text is kept");
        // Nothing was loaded, so there is nothing to play on with or to save.
        if (!progress) return;

        progress->InitializeFields();
        Get<IPlayerProgressService>().SetProgress(std::move(*progress));
        RequireLoadableSave();
    }

private:
    Sandbox _sandbox;
};

/// A whole start on a preference file, and a look into the windows that show the saved game.
class Start final : public Target {
    void Feed(std::string_view input) override {
        Sandbox sandbox;
        // Has to be written before the start, which is what this target is about. An input that
        // keeps the garden from coming makes StartInGarden throw.
        WriteFile(sandbox.Folder() / "data/prefs.json", input);
        sandbox.StartInGarden();
        for (const UIId window : {UIId::Window_Inventory, UIId::Window_Album, UIId::Window_Conveyor,
                                  UIId::Window_Setting}) {
            Get<IWindowService>().CreateWindow(window);
            // Gives the window a few frames to run. The loop closes none of them, so later windows
            // open on top of a game that already shows the earlier ones.
            sandbox.Step(3);
        }
        RequireLoadableSave();
    }
};

class Remote final : public Target {
public:
    Remote() { _sandbox.StartInGarden(); }

    void Feed(std::string_view input) override {
        const auto values = std::make_shared<OneValue>(input);
        // Puts the input in the place of the values used so far, just for the initialization, and
        // keeps the old ones to be put back.
        const auto standIn = std::exchange(IRemoteValues::DefaultInstance(), values);
        // OneValue completes its fetch and its activation inside the calls, so the result needs no
        // frames in between. There is no MayRefuse here: the game's own service has to cope with
        // whatever text it gets.
        Get<IRemoteConfigService>().InitAsync().Result();
        IRemoteValues::DefaultInstance() = standIn;
        RequireLoadableSave();

        const ConfigService framework(*values);
        // Each getter has a wrapper of its own, so that a refusal by one does not skip the next.
        MayRefuse([&] { framework.GetInt("key"); });
        MayRefuse([&] { framework.GetBool("key"); });
        MayRefuse([&] { framework.GetDictionary("key"); });
    }

private:
    /// Has the same text under every key.
    struct OneValue final : IRemoteValues {
        explicit OneValue(std::string_view text) : text(text) {}

        // The key is ignored, so one input reaches the parser of each setting that is asked for.
        std::string GetString(const std::string&) const override { return text; }
        bool Contains(const std::string&) const override { return true; }
        void Fetch(Completion completion) override { completion(std::nullopt); }
        void Activate(Completion completion) override { completion(std::nullopt); }
        FetchStatus LastFetchStatus() const override { return FetchStatus::Success; }
        std::int64_t LastFetchTime() const override { return 0; }

        std::string text;
    };

    Sandbox _sandbox;
};

/// A table in each of the three layouts, whose texts are then set as a label would set them.
class Texts final : public InOneRun {
    void Feed(std::string_view input) override {
        for (const TextFormat format :
             {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot, TextFormat::Obsolete}) {
            // New for each layout, so that a table from one cannot pass for the result of another
            // that has refused the input.
            std::optional<LocalizationText> table;
            MayRefuse([&] { LocalizationText::TryParse(input, format, table, "English"); });
            if (!table) continue;
            // Looks each text up again by its key, so that the search runs on the odd or repeated
            // keys of the input too.
            for (const LocalTextData& entry : table->data)
                MeasureText(table->Get(entry.key, "none"), {}, 100);
        }
    }
};

/// A template is read, made, run and destroyed. Its components may do anything to their run.
class Templates final : public Target {
    void Feed(std::string_view input) override {
        Sandbox sandbox;
        // The sandbox's own asset folder is searched before the shipped one, so the name "Input"
        // leads to this file.
        WriteFile(sandbox.Folder() / "assets/Input.json", input);
        sandbox.Start();
        const Ref<Template> source = Resources::Load<Template>("Input");
        // An input that makes no template is a refusal, not a failure.
        if (!source) return;

        const Ref<GameObject> copy = Instantiate(*source);
        sandbox.Step(3);
        // Has to come before the destruction, while the copy can still add something to the frame.
        Sandbox::CollectFrame();
        Destroy(copy);
        // One more frame, for whatever the destruction leaves to be done later.
        sandbox.Step(1);
    }
};

class StorePages final : public InOneRun {
    void Feed(std::string_view input) override {
        using Loader = Qor::AppStore::ApplicationInfoLoader;
        // Both parsers get the same bytes, whichever store they resemble.
        for (const auto& info :
             {Loader(Platform::Android).ParseAndroidPage(input), Loader::ParseiOSPage(input)}) {
            if (!info) continue;
            const Json kept = ToJson(*info);
            // Compares parsed values and not texts, so spacing and the like do not matter, but a
            // value that changes on its way through the text does.
            Require(Json::Parse(kept.Dump()) == kept, "what a page says can be kept");
        }
    }
};

/// A receipt from each store, and the same text as a store's record of a product.
class Receipts final : public InOneRun {
public:
    // The base has started the game by now, so this replaces what the start has left there.
    Receipts() { IAttribution::DefaultInstance() = std::make_shared<NoAttribution>(); }

    void Feed(std::string_view input) override {
        using namespace Qor::IAP;
        for (const AppStoreType store : {AppStoreType::googleplay, AppStoreType::amazon}) {
            // The purchase call takes no store. The choice goes in through the settings asset,
            // which relies on each load giving the same object.
            Resources::Load<AttributionSettings>("AttributionSettings")->appStoreType = store;
            AttributionProvider::OnProcessPurchase("id", {}, "USD", std::string(input), "1");
        }
        for (const Platform platform : {Platform::Android, Platform::iOS}) {
            // The product is not told its platform either, so the device is switched before the
            // product is made.
            Static<Device>().platform = platform;
            const IAPProduct product({}, Utils::DecodeObject(input), {});
            // The results are dropped: what counts is that these return. None is wrapped in
            // MayRefuse, so an exception from here is a failure.
            product.GetProudctPeriodInMonth();
            product.GetIntroductoryPeriodInMonth();
            product.freeTrialPeriod();
            product.introductoryPrice();
            product.introductoryPriceString();
            product.introductoryPriceCycles();
        }
    }

private:
    /// The stand-in would fill its file of reports.
    struct NoAttribution final : IAttribution {
        using Text = const std::string&;

        void Connect() override {}
        void ReportTransaction(const AttributedSale&, const std::optional<std::string>&, Text,
                               Text) override {}
        void ReportAmazonTransaction(const AttributedSale&, Text, Text) override {}
    };
};

// Gives each class a maker of the same signature, so that the table can hold plain function
// pointers and be constexpr.
template <class Kind>
std::unique_ptr<Target> Make() {
    return std::make_unique<Kind>();
}

constexpr TargetKind kinds[] = {
    {"preferences", Make<Preferences>},
    {"progress", Make<Progress>},
    {"start", Make<Start>},
    {"remote", Make<Remote>},
    {"texts", Make<Texts>},
    {"templates", Make<Templates>},
    {"pages", Make<StorePages>},
    {"receipts", Make<Receipts>},
};

} // namespace

std::span<const TargetKind> TargetKinds() {
    // The array has static storage, so the span stays valid for the whole program.
    return kinds;
}

std::unique_ptr<Target> MakeTarget(std::string_view name) {
    std::string names;
    for (const TargetKind& kind : kinds) {
        if (kind.name == name) return kind.make();
        // Collects the names passed so far, each after a space. If none matches, the message ends
        // in "Try: preferences progress start" and so on.
        names += fmt::format(" {}", kind.name);
    }
    throw std::invalid_argument(fmt::format("There is no target \"{}\". Try:{}", name, names));
}

} // namespace Fuzz
