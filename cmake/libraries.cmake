find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    bullet egl fmt fontconfig freetype2 glesv2 harfbuzz libcurl libmd openal pugixml stb)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# Every target sees the same flags, so that all of them can share one precompiled header.
include_directories(SYSTEM ${EngineLibraries_INCLUDE_DIRS} ${Sdl_INCLUDE_DIRS})
include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED _REENTRANT)
