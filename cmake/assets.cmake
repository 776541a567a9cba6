# Models, sprites and sounds are made from art/ into one folder that all presets share. A program finds them, and the
# hand-written content, through two links beside itself.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
cmake_path(SET assets_folder NORMALIZE ${PROJECT_BINARY_DIR}/../assets)

add_custom_target(assets ALL
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/art/build.py --out ${assets_folder}
    COMMENT "Making assets"
    VERBATIM)

file(CREATE_LINK ${assets_folder} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
