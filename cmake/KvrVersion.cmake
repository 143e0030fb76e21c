# The one version of the release, from project(VERSION ...): a generated header for the programs
# (kvr_version) and, on Windows, a version resource in every DLL and program.

foreach(part MAJOR MINOR PATCH TWEAK)
  set(KVR_VERSION_${part} "${PROJECT_VERSION_${part}}")
  if(KVR_VERSION_${part} STREQUAL "")
    set(KVR_VERSION_${part} 0)
  endif()
endforeach()
set(KVR_VERSION_NUMBERS
    "${KVR_VERSION_MAJOR},${KVR_VERSION_MINOR},${KVR_VERSION_PATCH},${KVR_VERSION_TWEAK}")

# Headers the build generates, a host includes too: installed beside the contract.
set(KVR_GENERATED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kvr_version.h.in ${KVR_GENERATED_INCLUDE_DIR}/kvr_version.h
               @ONLY)
add_library(kvr_version INTERFACE)
target_include_directories(kvr_version INTERFACE $<BUILD_INTERFACE:${KVR_GENERATED_INCLUDE_DIR}>)

# kvr_version_info(<target> <description>): Windows only, a VERSIONINFO resource naming the
# product, the file, its description and the project's version. A target this build leaves out
# is skipped.
function(kvr_version_info target description)
  if(NOT WIN32 OR NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  if(type STREQUAL "EXECUTABLE")
    set(KVR_FILE_TYPE VFT_APP)
    set(KVR_FILE_NAME ${name}${CMAKE_EXECUTABLE_SUFFIX})
  else()
    set(KVR_FILE_TYPE VFT_DLL)
    set(KVR_FILE_NAME ${name}${CMAKE_SHARED_LIBRARY_SUFFIX})
  endif()
  set(KVR_INTERNAL_NAME ${name})
  set(KVR_FILE_DESCRIPTION "${description}")
  set(resource ${CMAKE_BINARY_DIR}/version_info/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version_info.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()

# What each DLL and program of the release is.
function(kvr_add_version_resources)
  kvr_version_info(freshdev "Device plug-in for new-generation recorders (TavNetSdk)")
  kvr_version_info(legacydev "Device plug-in for old-generation recorders (KvrNetSdk)")
  kvr_version_info(skarn "Device plug-in for cloud cameras (SkarnCore)")
  kvr_version_info(skarndec "H.264, MPEG-4 and MJPEG decoder to YUV 4:2:0")
  kvr_version_info(skarndecode "Decodes an elementary video stream with skarndec")
  kvr_version_info(kvrhost "Command-line host that loads and tours the device plug-ins")
  kvr_version_info(TavNetSdk "Simulator of the new-generation network library")
  kvr_version_info(TavPlaySdk "Simulator of the new-generation playback library")
  kvr_version_info(KvrNetSdk "Simulator of the old-generation network library")
  kvr_version_info(KvrPlaySdk "Simulator of the old-generation playback library")
  kvr_version_info(SkarnCore "Simulator of the cloud cameras' peer-to-peer core")
  kvr_version_info(KvrCallSequence "Call order shared by the simulators")
  kvr_version_info(KvrWorld "The simulated world the simulators share")
endfunction()
