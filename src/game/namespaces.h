#pragma once

// The areas of the game. Code in any of them names the others, the framework and the engine without
// qualifiers.

#include "qor/namespaces.h"

namespace Game::Scripts {

namespace Additional {}
namespace Additional::Extensions {}
namespace Animations {}
namespace Attributes {}
namespace Cameras {}
namespace Characters {}
namespace CustomSettings {}
namespace DataTypes {}
namespace GardenEntity {}
namespace Infrastructure::AssetManagement {}
namespace Infrastructure::Data {}
namespace Infrastructure::Factories {}
namespace Infrastructure::Installers {}
namespace Infrastructure::RootComposition {}
namespace Infrastructure::Service {}
namespace Infrastructure::Signals {}
namespace Infrastructure::States {}
namespace InteractionObjects {}
namespace Logic {}
namespace SoundComponents {}
namespace Sounds {}
namespace Tutorial {}
namespace UI::Main {}
namespace UI::Overlay {}
namespace UI::Window {}

using namespace Engine;
using namespace Qor;

using namespace Additional;
using namespace Additional::Extensions;
using namespace Animations;
using namespace Attributes;
using namespace Cameras;
using namespace Characters;
using namespace CustomSettings;
using namespace DataTypes;
using namespace GardenEntity;
using namespace Infrastructure::AssetManagement;
using namespace Infrastructure::Data;
using namespace Infrastructure::Factories;
using namespace Infrastructure::Installers;
using namespace Infrastructure::RootComposition;
using namespace Infrastructure::Service;
using namespace Infrastructure::Signals;
using namespace Infrastructure::States;
using namespace InteractionObjects;
using namespace Logic;
using namespace SoundComponents;
using namespace Sounds;
using namespace Tutorial;
using namespace UI::Main;
using namespace UI::Overlay;
using namespace UI::Window;

} // namespace Game::Scripts
