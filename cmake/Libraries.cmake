find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image openal pugixml stb)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sqlite3)
# Only its headers: the platform layer loads it when a request is first made.
pkg_check_modules(CURL REQUIRED libcurl)
