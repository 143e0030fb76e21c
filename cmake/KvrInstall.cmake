# What `cmake --install` lays out for a host developer: the headers a host compiles, the plug-in
# libraries (with both import libraries on Windows), the decoder, the simulators with kvrhost in
# a folder of their own, the licences, and a CMake package (find_package(kvrplugins)).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KVR_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/${PROJECT_NAME})
set(KVR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
if(WIN32)
  set(KVR_INSTALL_SIMULATORDIR simulators)
  set(KVR_INSTALL_LICENSEDIR licenses)
else()
  set(KVR_INSTALL_SIMULATORDIR ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}/simulators)
  set(KVR_INSTALL_LICENSEDIR ${CMAKE_INSTALL_DOCDIR})
endif()

# Headers a host compiles, relative to the source root; each keeps its folder under
# include/kvrplugins, so a host includes them as the plug-ins do
# ("contract/interface/device_plugin.h").
set(KVR_HOST_HEADERS
    contract/interface/callbacks.h
    contract/interface/config_records.def
    contract/interface/config_records.h
    contract/interface/device_plugin.h
    contract/interface/forwarded_calls.h
    contract/interface/host_messages.def
    contract/interface/host_messages.h
    contract/interface/host_records.def
    contract/interface/host_records.h
    contract/plugin_kit/plugin_factory.h
    contract/interface/record_declarations.h
    contract/interface/record_rows_begin.h
    contract/interface/record_rows_end.h
    platform/win32.h
    freshdev/quorvin_new_dev.h
    legacydev/quorvin_old_dev.h
    skarn/skarn_sdk.h
    skarndec/skarndec.h)
if(NOT WIN32)
  # The Win32 names the contract uses, from the stand-in.
  list(APPEND KVR_HOST_HEADERS
       platform/standin/win32_kernel.h
       platform/standin/win32_types.h
       platform/standin/win32_user.h
       platform/standin/win32_user_constants.h)
endif()
# Headers the build generates, relative to KVR_GENERATED_INCLUDE_DIR.
set(KVR_GENERATED_HOST_HEADERS kvr_version.h)

# Installed libraries carry the release's version; on Linux the major number is the soname's.
set(KVR_PLUGIN_LIBRARIES freshdev legacydev skarn)
set(KVR_SIMULATOR_LIBRARIES TavNetSdk TavPlaySdk KvrNetSdk KvrPlaySdk SkarnCore KvrCallSequence
                            KvrWorld)
if(NOT WIN32)
  list(APPEND KVR_SIMULATOR_LIBRARIES kvr_platform) # libkvrwin32.so, the Win32 stand-in
endif()
set(KVR_DECODER_LIBRARIES "")
if(TARGET skarndec)
  set(KVR_DECODER_LIBRARIES skarndec)
endif()

# The release needs every plug-in and simulator; a build of some components alone installs none.
foreach(target ${KVR_PLUGIN_LIBRARIES} ${KVR_SIMULATOR_LIBRARIES} kvrhost)
  if(NOT TARGET ${target})
    return()
  endif()
endforeach()

foreach(target ${KVR_PLUGIN_LIBRARIES} ${KVR_SIMULATOR_LIBRARIES} ${KVR_DECODER_LIBRARIES})
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
                                             SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()

# Installed, each library finds the ones it needs from where it lies (the build tree keeps
# everything in one folder).
function(kvr_origin_rpath variable from to)
  file(RELATIVE_PATH path /${from} /${to})
  if(path STREQUAL "")
    set(${variable} "$ORIGIN" PARENT_SCOPE)
  else()
    set(${variable} "$ORIGIN/${path}" PARENT_SCOPE)
  endif()
endfunction()
if(NOT WIN32)
  kvr_origin_rpath(plugins_rpath ${CMAKE_INSTALL_LIBDIR} ${KVR_INSTALL_SIMULATORDIR})
  set_target_properties(${KVR_PLUGIN_LIBRARIES} PROPERTIES INSTALL_RPATH "${plugins_rpath}")
  set_target_properties(${KVR_SIMULATOR_LIBRARIES} kvrhost PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

# Installed, kvrhost finds the plug-ins given by name in their own folder, relative to itself.
if(WIN32)
  set(plugin_dir ${CMAKE_INSTALL_BINDIR})
else()
  set(plugin_dir ${CMAKE_INSTALL_LIBDIR})
endif()
file(RELATIVE_PATH plugins_from_kvrhost /${KVR_INSTALL_SIMULATORDIR} /${plugin_dir})
target_compile_definitions(kvrhost PRIVATE KVR_INSTALLED_PLUGINS="${plugins_from_kvrhost}")

# Headers.
foreach(header ${KVR_HOST_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${KVR_INSTALL_INCLUDEDIR}/${folder})
endforeach()
foreach(header ${KVR_GENERATED_HOST_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${KVR_GENERATED_INCLUDE_DIR}/${header}
          DESTINATION ${KVR_INSTALL_INCLUDEDIR}/${folder})
endforeach()
# Each plug-in's export header, which its class header includes.
foreach(plugin ${KVR_PLUGIN_LIBRARIES})
  install(FILES ${KVR_EXPORT_HEADERS}/${plugin}/${plugin}_export.h
          DESTINATION ${KVR_INSTALL_INCLUDEDIR}/${plugin})
endforeach()

# The plug-ins and the decoder; on Windows the DLLs in bin, their import libraries in lib: GNU
# ld's (.dll.a) and, for the plug-ins, Microsoft's linker's (.lib).
install(TARGETS ${KVR_PLUGIN_LIBRARIES} ${KVR_DECODER_LIBRARIES}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(WIN32)
  foreach(plugin ${KVR_PLUGIN_LIBRARIES})
    install(FILES ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/${plugin}.lib
            DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endforeach()
endif()
if(KVR_DECODER_LIBRARIES AND _kvr_decoder_dlls)
  # The FFmpeg DLLs the decoder imports, as KvrDecoder.cmake found them.
  install(FILES ${_kvr_decoder_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET skarndecode)
  install(TARGETS skarndecode RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The simulators and kvrhost, which drives the plug-ins against them. A host links neither the
# simulators nor their control API, so their import libraries stay out.
install(TARGETS ${KVR_SIMULATOR_LIBRARIES} kvrhost
        RUNTIME DESTINATION ${KVR_INSTALL_SIMULATORDIR}
        LIBRARY DESTINATION ${KVR_INSTALL_SIMULATORDIR} NAMELINK_SKIP
        ARCHIVE DESTINATION ${KVR_INSTALL_SIMULATORDIR} EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/host/tours/demo.ini DESTINATION ${KVR_INSTALL_SIMULATORDIR})

include(${CMAKE_CURRENT_LIST_DIR}/KvrLicenses.cmake)

# The package: one imported target per plug-in, the decoder and the contract. Each library's
# file names come from the build (file(GENERATE)), so the package names what was installed.
file(RELATIVE_PATH KVR_CONFIG_TO_PREFIX ${CMAKE_INSTALL_PREFIX}/${KVR_INSTALL_CMAKEDIR}
     ${CMAKE_INSTALL_PREFIX})
set(KVR_CONFIG_LIBRARIES "")
foreach(target ${KVR_PLUGIN_LIBRARIES} ${KVR_DECODER_LIBRARIES})
  if(target IN_LIST KVR_PLUGIN_LIBRARIES)
    set(headers "")
    set(uses kvrplugins::contract)
  else()
    # The decoder's C header, included from the root as in the build ("skarndec/skarndec.h").
    set(headers "${KVR_INSTALL_INCLUDEDIR}")
    set(uses "")
  endif()
  set(msvc_library "")
  if(WIN32 AND target IN_LIST KVR_PLUGIN_LIBRARIES)
    set(msvc_library "${CMAKE_INSTALL_LIBDIR}/${target}.lib")
  endif()
  if(WIN32)
    set(file "${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
    set(soname "")
    set(gnu_library "${CMAKE_INSTALL_LIBDIR}/$<TARGET_LINKER_FILE_NAME:${target}>")
  else()
    set(file "${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${target}>")
    set(soname "$<TARGET_SONAME_FILE_NAME:${target}>")
    set(gnu_library "")
  endif()
  string(APPEND KVR_CONFIG_LIBRARIES
         "_kvrplugins_library(${target} \"${file}\" \"${soname}\" \"${gnu_library}\" "
         "\"${msvc_library}\" \"${headers}\" \"${uses}\")\n")
endforeach()
set(package_dir ${CMAKE_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kvrpluginsConfig.cmake.in
               ${package_dir}/kvrpluginsConfig.cmake.genex @ONLY)
file(GENERATE OUTPUT ${package_dir}/kvrpluginsConfig.cmake
     INPUT ${package_dir}/kvrpluginsConfig.cmake.genex)
write_basic_package_version_file(${package_dir}/kvrpluginsConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${package_dir}/kvrpluginsConfig.cmake ${package_dir}/kvrpluginsConfigVersion.cmake
        DESTINATION ${KVR_INSTALL_CMAKEDIR})
