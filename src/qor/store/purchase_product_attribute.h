#pragma once

#include <string>

namespace Qor {

/// Marks a text as the name of a product; it has no effect while the game runs.
using PurchaseProductAttribute = std::string;

} // namespace Qor
