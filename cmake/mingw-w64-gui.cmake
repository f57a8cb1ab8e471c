# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
# Link flags of a GUI program in the mingw-w64 build (cmake/mingw-w64.cmake).
set(CMAKE_CXX_CREATE_WIN32_EXE "-municode -mwindows")
