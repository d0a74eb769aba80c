#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "game/progress/player_progress.h"

namespace Game::Scripts::Infrastructure::Factories {

/// Takes its state from the saved game when a level loads.
class ISaveProgressReader {
public:
    virtual ~ISaveProgressReader() = default;
    virtual void LoadProgress(const PlayerProgress& progress) = 0;
};

/// Also puts its state back before each save.
class ISavedProgress : public ISaveProgressReader {
public:
    virtual void UpdateProgress(PlayerProgress& progress) = 0;
};

/// A factory whose products take part in saving and loading.
class IFactory {
public:
    virtual ~IFactory() = default;

    virtual std::vector<ISaveProgressReader*> ProgressReaders() const = 0;
    virtual std::vector<ISavedProgress*> SavedProgresses() const = 0;
    /// Forgets the products of the level that is being left.
    virtual void Cleanup() = 0;
};

/// Knows such factories by class. It does not own them: each must last as long as it does.
class IFactoryContainer {
public:
    virtual ~IFactoryContainer() = default;

    virtual std::vector<IFactory*> Factories() const = 0;
    virtual std::vector<ISaveProgressReader*> ProgressReaders() const = 0;
    virtual std::vector<ISavedProgress*> ProgressWriters() const = 0;

    /// Throws `std::out_of_range` for a class that was never set.
    template <class TType>
    TType& Get() const {
        return dynamic_cast<TType&>(GetByType(typeid(TType)));
    }
    template <class TType>
    void Set(IFactory& factory) {
        SetByType(typeid(TType), factory);
    }

protected:
    virtual IFactory& GetByType(const std::type_info& type) const = 0;
    virtual void SetByType(const std::type_info& type, IFactory& factory) = 0;
};

class FactoryContainer final : public Object, public IFactoryContainer {
public:
    std::vector<IFactory*> Factories() const override;
    std::vector<ISaveProgressReader*> ProgressReaders() const override;
    std::vector<ISavedProgress*> ProgressWriters() const override;

private:
    IFactory& GetByType(const std::type_info& type) const override;
    void SetByType(const std::type_info& type, IFactory& factory) override;

    OrderedMap<IFactory*> _factories;
};

} // namespace Game::Scripts::Infrastructure::Factories
