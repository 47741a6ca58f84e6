# Builds Docs for Windows x86_64 on Debian with MinGW-w64 (posix threads), against a Qt prefix built
# for that target (DOCS_QT_WINDOWS: the folder holding bin/, lib/, plugins/ and qml/). Debian's own
# Qt 6.4.2 gives the tools that run during the build (moc, rcc, qmlcachegen, lrelease).
#   cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw64.cmake -DDOCS_QT_WINDOWS=/path/qt6-mingw64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR /usr/bin/x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/x86_64-w64-mingw32-ranlib CACHE FILEPATH "")

# try_compile runs in a fresh project that sees only what is passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DOCS_QT_WINDOWS)
if(NOT DOCS_QT_WINDOWS AND DEFINED ENV{DOCS_QT_WINDOWS})
    set(DOCS_QT_WINDOWS $ENV{DOCS_QT_WINDOWS})
endif()
if(NOT IS_DIRECTORY "${DOCS_QT_WINDOWS}/lib/cmake/Qt6")
    message(FATAL_ERROR "DOCS_QT_WINDOWS must name the Windows Qt prefix (scripts/windows/construir.sh unpacks it)")
endif()

set(CMAKE_FIND_ROOT_PATH ${DOCS_QT_WINDOWS} /usr/x86_64-w64-mingw32)
set(CMAKE_PREFIX_PATH ${DOCS_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# ICU's pkg-config files are the prefix's, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} ${DOCS_QT_WINDOWS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --define-prefix)
