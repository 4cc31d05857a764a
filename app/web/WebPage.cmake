# The page: the game as WebAssembly beside its data (with the font cut to the game's
# characters) and the HTML around it, in the build folder as index.html, .js, .wasm, .data.
add_executable(fishing ${CMAKE_CURRENT_LIST_DIR}/WebMain.cpp)
target_compile_options(fishing PRIVATE ${FISHING_WARNINGS})
target_link_libraries(fishing PRIVATE frontend)
set_target_properties(fishing PROPERTIES OUTPUT_NAME index SUFFIX ".html")
include(${CMAKE_SOURCE_DIR}/cmake/Version.cmake)

# The data as the installed game has it: the data folder, and the font under Fonts/.
find_file(FISHING_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
# The host's Python with Debian's font tools, whichever python3 comes first on PATH.
find_program(FISHING_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
             REQUIRED)
set(page_data "${CMAKE_BINARY_DIR}/page-data")
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp
     ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_custom_command(OUTPUT ${page_data}/.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${page_data}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${page_data}
    COMMAND ${FISHING_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web-font-subset.py ${FISHING_FONT_FILE}
            ${page_data}/Fonts/wqy-microhei.ttc ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/engine
            ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/scenes ${CMAKE_SOURCE_DIR}/app
    COMMAND ${CMAKE_COMMAND} -E touch ${page_data}/.stamp
    DEPENDS ${data_files} ${text_sources} ${CMAKE_SOURCE_DIR}/tools/web-font-subset.py
    COMMENT "Gathering the page's data and cutting the font to the game's characters")
add_custom_target(fishing_page_data DEPENDS ${page_data}/.stamp)
add_dependencies(fishing fishing_page_data)

set(shell ${CMAKE_CURRENT_LIST_DIR}/shell.html)
set(pre_js ${CMAKE_CURRENT_LIST_DIR}/pre.js)
set_target_properties(fishing PROPERTIES LINK_DEPENDS "${shell};${pre_js};${page_data}/.stamp")
target_link_options(fishing PRIVATE
    # WebGL 2 is OpenGL ES 3.0: the desktop's shaders and calls as they are.
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sFETCH=1 -lidbfs.js -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']
    # The data folder where the installed game keeps it, so the data search finds it as is.
    "SHELL:--preload-file ${page_data}@/share/fishing"
    "SHELL:--exclude-file ${page_data}/.stamp"
    "SHELL:--shell-file ${shell}" "SHELL:--pre-js ${pre_js}"
    # This compiler's HTML minifier fails on the shell; the page is small anyway.
    -sMINIFY_HTML=0)
