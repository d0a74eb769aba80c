/*
 * Gives names to the strings by which sounds are requested, so that a mistyped constant fails to
 * compile instead of asking for a sound that does not exist. They are grouped into effects, music
 * and pet voices, and the voices can also be looked up at run time from the name of a pet kind.
 * Callers pass on the value, so a constant can be renamed freely, while a changed string asks for
 * another sound.
 */
#pragma once

#include <string>
#include <string_view>

namespace Game::Scripts::Sounds {

// Each value is `SFX_` followed by the constant's name in snake case: `NewPetIn` becomes
// `SFX_new_pet_in`.
struct FXSoundNames {
    static constexpr const char* ButtonClick = "SFX_button_click";
    static constexpr const char* BuyEgg = "SFX_buy_egg";
    static constexpr const char* BuyPlace = "SFX_buy_place";
    static constexpr const char* ChangeTool = "SFX_change_tool";
    static constexpr const char* EggOpen = "SFX_egg_open";
    static constexpr const char* Jump = "SFX_jump";
    static constexpr const char* Landing = "SFX_landing";
    static constexpr const char* MenuPanelIn = "SFX_menu_panel_in";
    static constexpr const char* MenuPanelOut = "SFX_menu_panel_out";
    static constexpr const char* NewPetIn = "SFX_new_pet_in";
    static constexpr const char* Put = "SFX_put";
    static constexpr const char* RunLoop = "SFX_run_loop";
    static constexpr const char* Take = "SFX_take";
    static constexpr const char* TakeMoney = "SFX_take_money";
};

// `BgMusicScene` lists both by hand, so a track added here is not picked there until that list has
// it too.
struct MUSICSoundNames {
    static constexpr const char* Track1 = "track1";
    static constexpr const char* Track2 = "track2";
};

// Each value serves `Find` as both key and result, so it has to equal the name of the pet kind
// exactly.
struct VOICESoundNames {
    static constexpr const char* Capybara = "Capybara";
    static constexpr const char* Cat = "Cat";
    static constexpr const char* Cobra = "Cobra";
    static constexpr const char* Dog = "Dog";
    static constexpr const char* Elephant = "Elephant";
    static constexpr const char* Fox = "Fox";
    static constexpr const char* Giraffe = "Giraffe";
    static constexpr const char* Hippopotamus = "Hippopotamus";
    static constexpr const char* Horse = "Horse";
    static constexpr const char* Lamb = "Lamb";
    static constexpr const char* Lion = "Lion";
    static constexpr const char* Panda = "Panda";
    static constexpr const char* Pig = "Pig";
    static constexpr const char* Rabbit = "Rabbit";
    static constexpr const char* Tiger = "Tiger";
    static constexpr const char* Zebra = "Zebra";

    /// The voice of the pet kind of that name; empty for a kind that has none.
    static std::string Find(std::string_view petType) {
        // The list is separate from the constants above: a voice missing here is not found, even
        // though its constant exists.
        for (const char* voice : {Capybara, Cat, Cobra, Dog, Elephant, Fox, Giraffe, Hippopotamus,
                                  Horse, Lamb, Lion, Panda, Pig, Rabbit, Tiger, Zebra}) {
            // Compares the text, with case: `Cat` is found, `cat` is not.
            if (petType == voice) return voice;
        }
        return {};
    }
};

namespace NameGroup {

/// Nothing in the garden plays these, and no clips are shipped for them.
struct GlobalSoundNames {
    static constexpr const char* BGMusic = "BGMusic";
    static constexpr const char* CollectedCoin = "CollectedCoin";
    static constexpr const char* SpawnCoin = "SpawnCoin";
    // Unlike the effects above, the value cannot be worked out from the constant's name.
    static constexpr const char* StickerOff = "SFX_Pop_Bubble_Single_2";
    static constexpr const char* WrongSticker = "WrongSticker";
    static constexpr const char* CurrentSticker = "SFX_UI_Bonus_Happy_1";
    static constexpr const char* WinGame = "STGR_Success_Energetic_Happy";
    static constexpr const char* AdBreak = "SFX_UI_Countdown_Cute_Loop_1";
    static constexpr const char* Firework = "SFX_Firework_Explosion_1";
};

} // namespace NameGroup
} // namespace Game::Scripts::Sounds
