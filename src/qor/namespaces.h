#pragma once

// Makes the lower layers and all the framework's areas visible throughout the framework, so that
// its code needs no qualifiers.

namespace Engine {}
namespace Sdk {}

namespace Qor {

namespace ADS::Core {}
namespace AppStore {}
namespace Audio {}
namespace IAP {}
namespace Initialize {}
namespace Localization {}
namespace SceneManagement {}
namespace Utility {}

using namespace Engine;
using namespace Sdk;

using namespace ADS;
using namespace ADS::Core;
using namespace AppStore;
using namespace Audio;
using namespace IAP;
using namespace Initialize;
using namespace Localization;
using namespace SceneManagement;
using namespace Utility;

} // namespace Qor
