#include "game/offers/pet_chances.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Game::Scripts::UI::Overlay {
namespace {

/// Shares `units` out in proportion to the chances: each has the whole units of its part, and
/// those left over go to the largest remainders, the earlier of equal ones first.
std::vector<std::int64_t> Apportion(const std::vector<double>& chances, std::int64_t units) {
    std::vector<std::int64_t> shares;
    std::vector<double> remainders;
    for (const double chance : chances) {
        // Rounded first, so that parts meant to be equal tie whatever the floating point did.
        const double exact = std::round(chance * static_cast<double>(units) * 1e6) / 1e6;
        shares.push_back(static_cast<std::int64_t>(std::floor(exact)));
        remainders.push_back(exact - std::floor(exact));
    }
    std::vector<std::size_t> order(chances.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return remainders[i]; });
    std::int64_t left = units - std::accumulate(shares.begin(), shares.end(), std::int64_t{0});
    for (std::size_t i = 0; left > 0 && i < order.size(); ++i, --left) ++shares[order[i]];
    return shares;
}

/// Percentages that add up to 100 as they are written: whole ones, unless a kind that may hatch
/// would show 0%, and then with the fewest decimals, up to two, that give it more.
std::vector<std::string> AsPercents(const std::vector<double>& chances) {
    int decimals = 0;
    std::int64_t units = 100;
    std::vector<std::int64_t> shares = Apportion(chances, units);
    while (decimals < 2 && std::ranges::count(shares, 0) > 0) {
        ++decimals;
        units *= 10;
        shares = Apportion(chances, units);
    }
    std::vector<std::string> percents;
    for (const std::int64_t share : shares) {
        const double fraction = static_cast<double>(share) / static_cast<double>(units);
        percents.push_back(Format::ForDevice(Format::Percent(fraction, decimals)));
    }
    return percents;
}

} // namespace

void ChanceRow::Show(const std::string& name, const std::string& percent) {
    GetGameObject().SetName(name);
    nameText->SetText(name);
    percentText->SetText(percent);
}

void PetChances::Construct(IEggService& eggService) {
    _eggService = eggService;
}

void PetChances::OnEnable() {
    _rows.Clear();
    if (!_eggService->GetItemConfig(eggId)) {
        Log::Error(
            "[PetChances] The egg '{}' is not in the database, so its chances are not shown.",
            eggId);
        return;
    }
    const std::vector<HatchChance> pets = _eggService->GetPetChances(eggId);
    std::vector<double> chances;
    for (const HatchChance& pet : pets) chances.push_back(pet.Chance);
    const std::vector<std::string> percents = AsPercents(chances);

    for (std::size_t i = 0; i < pets.size(); ++i)
        _rows.Add(*rowTemplate, *this).Show(EnumName(pets[i].PetType), percents[i]);
}

} // namespace Game::Scripts::UI::Overlay
