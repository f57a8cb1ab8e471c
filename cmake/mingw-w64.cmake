# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
# Cross build of the Windows program on Debian with mingw-w64 (g++-mingw-w64-x86-64).
# The posix compilers: Debian's default ones use the win32 thread model, which in
# GCC 12 has no std::thread nor std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static: with only the compiler's runtimes static a program still needs
# libwinpthread-1.dll; this way it imports only the system's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A GUI program (add_executable(... WIN32)) starts at wWinMain and opens no
# console; set after CMake's own rules for GNU on Windows, which give -mwindows alone.
set(CMAKE_USER_MAKE_RULES_OVERRIDE_CXX ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-gui.cmake)

# The tests' .exe run under Wine, in a prefix of this build folder (cmake/wine_teste).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_teste ${CMAKE_BINARY_DIR}/wine)
