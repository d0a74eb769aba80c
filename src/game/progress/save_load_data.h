#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/statics.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Data {

/// A record that is kept in a file of its own, outside the saved game.
class ISaveLoadData {
public:
    virtual ~ISaveLoadData() = default;

    /// Appended to the persistent-data folder, so it starts with a slash.
    virtual std::string SaveDataPath() const = 0;
};

/// A base for such records, which names the file after the run's `Key`.
class SaveLoadData : public ISaveLoadData {
public:
    static constexpr const char* DataPath = "SaveLoadData";
    static constexpr const char* TypeOfData = ".dat";

    static std::string& Key() { return Static<State>().key; }

    std::string SaveDataPath() const override { return "/" + Key() + DataPath + TypeOfData; }
    void Fields(FieldList&) {}

private:
    struct State {
        std::string key;
    };
};

} // namespace Game::Scripts::Infrastructure::Data
