# The licence texts the installed release carries: the project's own and, on Windows, those of
# what the DLLs bring along: FFmpeg (LGPL, from the Debian source package the build unpacked,
# with a note of how it was built), the zlib FFmpeg's avcodec DLL links statically, and the
# mingw-w64 runtime every DLL and program links statically (winpthreads).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${KVR_INSTALL_LICENSEDIR})

if(WIN32 AND KVR_DECODER_LIBRARIES AND KVR_FFMPEG_SOURCE_DIR)
  # From the same variables that built the DLLs, so the note cannot drift from the build.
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
  # The static zlib's folder is this build's own: the note names what it holds instead.
  string(REPLACE "${KVR_FFMPEG_ZLIB_DIR}" "<zlib folder>" KVR_FFMPEG_CONFIGURE_LINE
                 "${KVR_FFMPEG_CONFIGURE_LINE}")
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
  list(JOIN _kvr_decoder_dll_names ", " KVR_FFMPEG_DLL_NAMES)
  set(note ${CMAKE_BINARY_DIR}/licenses/ffmpeg/BUILD.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/ffmpeg_build.txt.in ${note} @ONLY)
  install(FILES ${note} ${KVR_FFMPEG_SOURCE_DIR}/COPYING.LGPLv2.1 ${KVR_FFMPEG_SOURCE_DIR}/LICENSE.md
                ${KVR_FFMPEG_SOURCE_DIR}/debian/copyright
          DESTINATION ${KVR_INSTALL_LICENSEDIR}/ffmpeg)
  install(FILES ${KVR_ZLIB_COPYRIGHT} DESTINATION ${KVR_INSTALL_LICENSEDIR}/zlib)
endif()

if(WIN32)
  set(KVR_MINGW_COPYRIGHT /usr/share/doc/mingw-w64-i686-dev/copyright CACHE FILEPATH
      "Debian's copyright file of the mingw-w64 runtime the Windows build links")
  if(NOT EXISTS ${KVR_MINGW_COPYRIGHT})
    message(FATAL_ERROR "${KVR_MINGW_COPYRIGHT} is missing (Debian mingw-w64-i686-dev)")
  endif()
  install(FILES ${KVR_MINGW_COPYRIGHT} DESTINATION ${KVR_INSTALL_LICENSEDIR}/mingw-w64)
endif()
