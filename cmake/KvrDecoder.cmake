# The decoder needs FFmpeg (libavcodec, libavutil, libswscale) for the target, and has its own,
# built from Debian's source package: on Linux static and sealed inside libskarndec.so (one x86_64
# build serves linux and asan; linux-i686 has its own), on Windows as DLLs with a suffix of their
# own, for fuzzing static and instrumented. A target without it leaves the decoder out and says
# so, in the configure output and in ${CMAKE_BINARY_DIR}/decoder-status.txt.
set(KVR_HAVE_DECODER OFF)
set(_kvr_decoder_reason "no FFmpeg for this target")
set(_kvr_decoder_dlls "")      # the FFmpeg DLLs the Windows build made (paths) ...
set(_kvr_decoder_dll_names "") # ... and their names
set(KVR_FFMPEG_BUILD_SUFFIX "") # the Windows build's private copy sets its own
set(KVR_FFMPEG_PREFIX "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegWindows.cmake)
  if(KVR_FFMPEG_PREFIX)
    # The install folder is the target's own: its libraries are found there, not re-rooted.
    list(APPEND CMAKE_FIND_ROOT_PATH ${KVR_FFMPEG_PREFIX})
    file(GLOB _kvr_decoder_dlls ${KVR_FFMPEG_PREFIX}/bin/*.dll)
    foreach(_kvr_dll ${_kvr_decoder_dlls})
      get_filename_component(_kvr_dll ${_kvr_dll} NAME)
      list(APPEND _kvr_decoder_dll_names ${_kvr_dll})
    endforeach()
  endif()
elseif(KVR_FUZZ)
  include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegFuzz.cmake)
elseif(NOT CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegLinux.cmake)
endif()
# Only the FFmpeg built here, never the system's.
if(KVR_FFMPEG_PREFIX)
  set(KVR_PKG_CONFIG_LIBDIR ${KVR_FFMPEG_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_LIBDIR} "${KVR_PKG_CONFIG_LIBDIR}")
  find_package(PkgConfig QUIET)
  set(_kvr_modules libavcodec libavutil libswscale)
  list(TRANSFORM _kvr_modules APPEND "${KVR_FFMPEG_BUILD_SUFFIX}")
  # pkg-config's answer is cached: ask again when the folder it should come from or the modules'
  # names change, so an older build folder does not keep linking another FFmpeg.
  if(NOT "${KVR_PKG_CONFIG_LIBDIR};${_kvr_modules}" STREQUAL "${_KVR_FFMPEG_ASKED_IN}")
    unset(__pkg_config_checked_KVR_FFMPEG CACHE)
    get_cmake_property(_kvr_cached CACHE_VARIABLES)
    list(FILTER _kvr_cached INCLUDE REGEX "^pkgcfg_lib_KVR_FFMPEG_")
    foreach(_kvr_variable IN LISTS _kvr_cached)
      unset(${_kvr_variable} CACHE)
    endforeach()
  endif()
  set(_KVR_FFMPEG_ASKED_IN "${KVR_PKG_CONFIG_LIBDIR};${_kvr_modules}" CACHE INTERNAL "")
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(KVR_FFMPEG QUIET IMPORTED_TARGET ${_kvr_modules})
    if(KVR_FFMPEG_FOUND)
      set(KVR_HAVE_DECODER ON)
      if(NOT WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
        # FFmpeg's 32-bit assembly is not position-independent: the loader patches its text,
        # as it does for Debian's own i386 libavcodec. Allowed, not warned about.
        set_property(TARGET PkgConfig::KVR_FFMPEG APPEND PROPERTY INTERFACE_LINK_OPTIONS
                                                                 -Wl,-z,notext)
      endif()
    endif()
  endif()
endif()

if(KVR_HAVE_DECODER)
  set(_kvr_avcodec_version KVR_FFMPEG_libavcodec${KVR_FFMPEG_BUILD_SUFFIX}_VERSION)
  set(_kvr_decoder_status "skarndec: built (libavcodec ${${_kvr_avcodec_version}}")
  if(KVR_FFMPEG_SOURCE AND KVR_FUZZ)
    string(APPEND _kvr_decoder_status ", built from ${KVR_FFMPEG_SOURCE}, instrumented")
  elseif(KVR_FFMPEG_SOURCE AND CMAKE_CROSSCOMPILING)
    string(APPEND _kvr_decoder_status ", cross-built from ${KVR_FFMPEG_SOURCE} with x86 assembly")
  elseif(KVR_FFMPEG_SOURCE)
    string(APPEND _kvr_decoder_status
           ", built from ${KVR_FFMPEG_SOURCE} with x86 assembly, static and private")
  endif()
  string(APPEND _kvr_decoder_status ")")
  # The FFmpeg DLLs sit beside skarndec.dll and the programs that load it.
  file(COPY ${_kvr_decoder_dlls} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  add_subdirectory(${CMAKE_SOURCE_DIR}/skarndec ${CMAKE_BINARY_DIR}/skarndec)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
  # The decoder's rate benchmark builds for every target; where the other benchmarks are built,
  # bench/ adds this folder itself.
  if(NOT KVR_BUILD_BENCH)
    add_subdirectory(${CMAKE_SOURCE_DIR}/bench/decoder ${CMAKE_BINARY_DIR}/bench/decoder)
  endif()
else()
  set(_kvr_decoder_status "skarndec: left out (${_kvr_decoder_reason})")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/decoder-status.txt "${_kvr_decoder_status}\n")
message(STATUS "${_kvr_decoder_status}")
