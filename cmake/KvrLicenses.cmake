# The licence texts the installed release carries: the project's own; FFmpeg's (LGPL, from the
# Debian source package the build unpacked, with a note of how it was built), which the Windows
# DLLs are and libskarndec.so carries statically; and on Windows those of what the DLLs bring
# along besides: the zlib FFmpeg's avcodec DLL links statically, and the mingw-w64 runtime every
# DLL and program links statically (winpthreads).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${KVR_INSTALL_LICENSEDIR})

if(KVR_DECODER_LIBRARIES AND KVR_FFMPEG_SOURCE_DIR)
  # From the same variables that built FFmpeg, so the note cannot drift from the build.
  file(STRINGS ${KVR_FFMPEG_DSC} source_line REGEX "^Source: ")
  file(STRINGS ${KVR_FFMPEG_DSC} version_line REGEX "^Version: ")
  string(REGEX REPLACE "^Source: " "" KVR_FFMPEG_PACKAGE "${source_line}")
  string(REGEX REPLACE "^Version: " "" KVR_FFMPEG_VERSION "${version_line}")
  get_filename_component(KVR_FFMPEG_DSC_NAME ${KVR_FFMPEG_DSC} NAME)
  set(words "")
  foreach(word IN LISTS _kvr_ffmpeg_configure)
    if(word MATCHES " ")
      set(word "\"${word}\"")
    endif()
    list(APPEND words "${word}")
  endforeach()
  list(JOIN words " " KVR_FFMPEG_CONFIGURE_LINE)
  # The zlib folder is this build's own: the note names what it holds instead.
  if(KVR_FFMPEG_ZLIB_DIR)
    string(REPLACE "${KVR_FFMPEG_ZLIB_DIR}" "<zlib folder>" KVR_FFMPEG_CONFIGURE_LINE
                   "${KVR_FFMPEG_CONFIGURE_LINE}")
  endif()
endif()

if(WIN32 AND KVR_DECODER_LIBRARIES AND KVR_FFMPEG_SOURCE_DIR)
  # The package and version of the very libz.a the build copied, and that package's notice.
  execute_process(COMMAND dpkg-query --search ${KVR_MINGW_ZLIB} OUTPUT_VARIABLE owner
                  RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX REPLACE ":.*" "" KVR_ZLIB_PACKAGE "${owner}")
  if(NOT failed)
    execute_process(COMMAND dpkg-query --show --showformat=\${Version} ${KVR_ZLIB_PACKAGE}
                    OUTPUT_VARIABLE KVR_ZLIB_VERSION RESULT_VARIABLE failed ERROR_QUIET)
  endif()
  set(KVR_ZLIB_COPYRIGHT /usr/share/doc/${KVR_ZLIB_PACKAGE}/copyright)
  if(failed OR NOT EXISTS ${KVR_ZLIB_COPYRIGHT})
    message(FATAL_ERROR "no Debian package's notice for ${KVR_MINGW_ZLIB} "
                        "(libz-mingw-w64-dev): run ./dev setup")
  endif()
  list(JOIN _kvr_decoder_dll_names ", " KVR_FFMPEG_FILES)
  set(KVR_FFMPEG_SHIPPED_AS "as")
  set(KVR_FFMPEG_ZLIB_TEXT "\
where <zlib folder> holds only libz.a, the static zlib of Debian's package ${KVR_ZLIB_PACKAGE}
version ${KVR_ZLIB_VERSION}, and installed with make install. The avcodec DLL carries that zlib
inside it (for PNG), and its notice is ../zlib/copyright. Debian's archive keeps both:

    apt-get source ${KVR_FFMPEG_PACKAGE}=${KVR_FFMPEG_VERSION}
    apt-get install ${KVR_ZLIB_PACKAGE}=${KVR_ZLIB_VERSION}")
  set(KVR_FFMPEG_APART_TEXT "\
The build suffix in the DLL names (--build-suffix) makes them skarndec.dll's own copy of
FFmpeg, kept apart from any FFmpeg a host loads. skarndec.dll links them dynamically and calls
only their public API, so they may be replaced by another build of FFmpeg configured with the
same build suffix.")
  install(FILES ${KVR_ZLIB_COPYRIGHT} DESTINATION ${KVR_INSTALL_LICENSEDIR}/zlib)
elseif(KVR_DECODER_LIBRARIES AND KVR_FFMPEG_SOURCE_DIR)
  set(KVR_FFMPEG_FILES "$<TARGET_FILE_NAME:skarndec>")
  if(TARGET skarndecode)
    string(APPEND KVR_FFMPEG_FILES " and skarndecode")
  endif()
  set(KVR_FFMPEG_SHIPPED_AS "as static libraries linked into")
  set(KVR_FFMPEG_ZLIB_TEXT "\
and installed with make install.
For PNG, libavcodec uses the system's zlib (libz.so.1), which the release does not ship.
Debian's archive keeps FFmpeg's source:

    apt-get source ${KVR_FFMPEG_PACKAGE}=${KVR_FFMPEG_VERSION}")
  set(KVR_FFMPEG_APART_TEXT "\
libskarndec.so exports none of FFmpeg's symbols: its FFmpeg is its own, kept apart from any
FFmpeg a host loads. To run it with a modified FFmpeg, rebuild it from this project's
source, which the release is distributed with under the MIT licence: the build compiles FFmpeg
from the source package in the folder KVR_FFMPEG_SOURCES names (cmake/KvrFFmpegLinux.cmake holds
the configure line), so a modified source package there is linked in instead.")
endif()

if(KVR_DECODER_LIBRARIES AND KVR_FFMPEG_SOURCE_DIR)
  # Written at generate time, so the library's file name is the one installed.
  set(note ${CMAKE_BINARY_DIR}/licenses/ffmpeg/BUILD.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/ffmpeg_build.txt.in ${note}.genex @ONLY)
  file(GENERATE OUTPUT ${note} INPUT ${note}.genex)
  install(FILES ${note} ${KVR_FFMPEG_SOURCE_DIR}/COPYING.LGPLv2.1 ${KVR_FFMPEG_SOURCE_DIR}/LICENSE.md
                ${KVR_FFMPEG_SOURCE_DIR}/debian/copyright
          DESTINATION ${KVR_INSTALL_LICENSEDIR}/ffmpeg)
endif()

if(WIN32)
  set(KVR_MINGW_COPYRIGHT /usr/share/doc/mingw-w64-i686-dev/copyright CACHE FILEPATH
      "Debian's copyright file of the mingw-w64 runtime the Windows build links")
  if(NOT EXISTS ${KVR_MINGW_COPYRIGHT})
    message(FATAL_ERROR "${KVR_MINGW_COPYRIGHT} is missing (Debian mingw-w64-i686-dev)")
  endif()
  install(FILES ${KVR_MINGW_COPYRIGHT} DESTINATION ${KVR_INSTALL_LICENSEDIR}/mingw-w64)
endif()
