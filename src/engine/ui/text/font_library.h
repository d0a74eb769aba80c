#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

namespace Engine {

class FontFace;

/// The typefaces of a run: the main one and, opened only when a character needs them, whichever
/// installed fonts fill its gaps. The faces live as long as the library.
class FontLibrary {
public:
    /// A family that is not installed is logged, and other fonts stand in for it.
    explicit FontLibrary(std::string_view mainFamily = "Comfortaa");
    ~FontLibrary();

    /// The face to set a character in; the main one, for its empty box, when no font has it.
    /// Null only on a machine without fonts.
    const FontFace* FaceFor(char32_t code);

private:
    struct InstalledFonts;

    const FontFace* FindFallback(char32_t code);

    std::unique_ptr<InstalledFonts> _installed;
    const FontFace* _main = nullptr;
    std::unordered_map<char32_t, const FontFace*> _fallbacks;
};

} // namespace Engine
