# The third-party libraries. Only the engine (and the desktop window) may include their headers.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image glesv2 bullet openal sqlite3 libcurl)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(engine_libraries INTERFACE PkgConfig::SDL PkgConfig::SERVICES spdlog::spdlog tinygltf
                      Recast Detour DetourCrowd DetourTileCache)
