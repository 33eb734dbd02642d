# Cross-builds the Windows programs with Debian's mingw-w64 (posix threads):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The programs link statically, so each .exe runs without a DLL of ours.
# Tests run under wine (CMAKE_CROSSCOMPILING_EMULATOR), see
# scripts/run-windows-tests.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORLAN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORLAN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORLAN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORLAN_MINGW_PREFIX}-windres)

# Only the cross tools' own headers and libraries, never the host's (Qt, xcb).
set(CMAKE_FIND_ROOT_PATH /usr/${QUORLAN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "no pkg-config for the Windows build" FORCE)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(QUORLAN_WINE NAMES wine wine64)
if(QUORLAN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORLAN_WINE})
endif()

# Boost's header-only parts are the same for every target: the host's
# headers, through a folder of their own so no other host header comes along.
if(EXISTS /usr/include/boost/version.hpp)
  set(QUORLAN_BOOST_HEADERS ${CMAKE_BINARY_DIR}/host-boost)
  if(NOT EXISTS ${QUORLAN_BOOST_HEADERS}/boost)
    file(MAKE_DIRECTORY ${QUORLAN_BOOST_HEADERS})
    file(CREATE_LINK /usr/include/boost ${QUORLAN_BOOST_HEADERS}/boost SYMBOLIC)
  endif()
  set(Boost_INCLUDE_DIR ${QUORLAN_BOOST_HEADERS} CACHE PATH "Boost headers" FORCE)
  set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "" FORCE)
  set(Boost_NO_SYSTEM_PATHS ON CACHE BOOL "" FORCE)
endif()
