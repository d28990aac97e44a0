# Compiler settings that every target shares.
option(WINDFALL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The frame's time is spent in the engine; everything else is built for a short wait.
add_compile_options(-O1 -g1 -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold)
if(WINDFALL_SANITIZE)
  # Instrumented code makes the optimiser's flow warnings fire inside the standard library.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
else()
  set(ENGINE_OPTIMISATION -O2)
  # For loops written to become vector instructions. The compiler fails on one of them at this level
  # with the address sanitizer.
  set(VECTOR_OPTIMISATION -O3)
endif()

# Relative paths let checkouts in different folders share one compiler cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros ccache)
add_compile_options(-fpch-preprocess)

set(COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
  <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
