# Build-wide settings of every preset.

set(KVR_SANITIZE "" CACHE STRING "Sanitizers to build with (e.g. address,undefined)")
if(KVR_SANITIZE)
  add_compile_options(-fsanitize=${KVR_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KVR_SANITIZE})
endif()

# Warnings are errors in the project's own code (third-party sources are built without them).
add_library(kvr_warnings INTERFACE)
target_compile_options(kvr_warnings INTERFACE -Wall -Wextra -Wshadow -Werror)

# A GNU unique symbol (the one behind std::make_shared, or any inline function's static) keeps
# its library mapped after dlclose for good: a host that reloads a plug-in would go on running
# the old one. Every library built here must unload.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
  add_compile_options(-fno-gnu-unique)
endif()

if(CMAKE_CROSSCOMPILING AND WIN32)
  set(KVR_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE @ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  # Import libraries a Microsoft linker reads, and the host built in that compiler's ABI.
  find_program(KVR_LLVM_DLLTOOL llvm-dlltool REQUIRED)
endif()

find_package(benchmark QUIET)
if(benchmark_FOUND AND NOT CMAKE_CROSSCOMPILING AND NOT KVR_SANITIZE
   AND NOT CMAKE_CXX_FLAGS MATCHES "-m32")
  set(KVR_BUILD_BENCH ON)
else()
  set(KVR_BUILD_BENCH OFF)
endif()
