# Link flags of a GUI program in the mingw-w64 build (cmake/mingw-w64.cmake).
set(CMAKE_CXX_CREATE_WIN32_EXE "-municode -mwindows")
