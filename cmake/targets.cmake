# The headers that nearly every file includes. Only library headers belong here.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the sources below `folder`, so that adding a file never touches the build files.
function(find_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One layer of src/: a library made of its folder, on top of the layers named after it.
# A layer's main.cpp belongs to a program and is left out.
function(add_layer name)
    find_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(name STREQUAL "engine")
        target_precompile_headers(engine PRIVATE ${COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()

# A program made of one folder, linked with the libraries named after it.
function(add_program name folder)
    find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
