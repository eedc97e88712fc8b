# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix
# thread model, which C++'s threads need), for Qt and for the game alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(COLVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${COLVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COLVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${COLVANE_MINGW}-windres)
set(CMAKE_AR ${COLVANE_MINGW}-gcc-ar-posix)
set(CMAKE_RANLIB ${COLVANE_MINGW}-gcc-ranlib-posix)

# Libraries and headers of the target only; the build's tools come from the
# host.
set(CMAKE_FIND_ROOT_PATH /usr/${COLVANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The static Qt built for Windows (scripts/build-windows-qt), where
# find_package looks for it.
if(COLVANE_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${COLVANE_WINDOWS_QT})
endif()
