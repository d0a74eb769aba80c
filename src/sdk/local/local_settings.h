#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "sdk/adverts.h"
#include "sdk/store.h"

namespace Sdk {

/// How the stand-ins behave: the optional services.json, described in docs/services.md.
struct LocalSettings {
    struct Adverts {
        bool failStart = false;
        bool noFill = false;
        bool failShow = false;
        int interval = 30;
        int managerIds = 2;
        std::vector<AdType> kinds{AdType::Banner, AdType::Interstitial, AdType::Rewarded};
        BannerSize bannerSize = BannerSize::None;
        AdConsent consent = AdConsent::Undefined;
        AdAudience audience = AdAudience::Undefined;
        RECORD_FIELDS(failStart, noFill, failShow, interval, managerIds, kinds, bannerSize, consent,
                      audience);
    };

    struct Store {
        std::optional<StoreStartFailure> failStart;
        bool decline = false;
        double delay = 0; ///< Seconds from a payment to its delivery.
        bool duplicate = false;
        std::vector<std::string> refund;
        RECORD_FIELDS(failStart, decline, delay, duplicate, refund);
    };

    struct Remote {
        OrderedMap<Json> values;
        bool failFetch = false;
        RECORD_FIELDS(values, failFetch);
    };

    struct Review {
        bool fail = false;
        RECORD_FIELDS(fail);
    };

    struct Update {
        std::optional<std::uint64_t> downloadBytes;
        RECORD_FIELDS(downloadBytes);
    };

    Adverts adverts;
    Store store;
    Remote remote;
    Review review;
    Update update;
    RECORD_FIELDS(adverts, store, remote, review, update);

    /// Read once a run. A malformed file is reported, and none of it is used.
    static LocalSettings& Get();
};

std::filesystem::path InDataFolder(std::string_view file);
/// The stand-ins fail without a network, as the real services would.
bool IsOnline();

} // namespace Sdk
