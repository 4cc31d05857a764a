# The browser build's libraries: the folder tools/web-deps.sh built them into stands in for
# the packages the desktop build finds. The targets carry the same names as the desktop's,
# so the layers link the same way on both.
set(FISHING_WEB_DEPS "" CACHE PATH "Libraries built for the browser (tools/web-deps.sh prints it)")
if(NOT EXISTS "${FISHING_WEB_DEPS}/.complete")
  message(FATAL_ERROR "FISHING_WEB_DEPS must name the folder tools/web-deps.sh built (./web does it)")
endif()

function(fishing_web_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBS;OPTIONS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM arg_INCLUDES PREPEND "${FISHING_WEB_DEPS}/include")
  list(TRANSFORM arg_LIBS PREPEND "${FISHING_WEB_DEPS}/lib/")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${arg_LIBS};${arg_OPTIONS}")
endfunction()

fishing_web_target(SQLite::SQLite3 INCLUDES "/" LIBS libsqlite3.a)
fishing_web_target(nlohmann_json::nlohmann_json INCLUDES "/")
fishing_web_target(glm::glm INCLUDES "/")
fishing_web_target(PkgConfig::BULLET INCLUDES "/bullet"
                   LIBS libBulletDynamics.a libBulletCollision.a libLinearMath.a)
# The page runs on one thread: nothing to link for threads.
fishing_web_target(Threads::Threads)
set(BULLET_INCLUDE_DIRS "${FISHING_WEB_DEPS}/include/bullet")

# The front end's: SDL2 built for the page, Emscripten's own OpenAL over Web Audio.
fishing_web_target(PkgConfig::SDL2 INCLUDES "/SDL2" LIBS libSDL2.a)
fishing_web_target(PkgConfig::IMGUI INCLUDES "/imgui" "/stb" LIBS libimgui.a libstb.a)
fishing_web_target(OpenAL::OpenAL OPTIONS "-lopenal")
set(SDL2_INCLUDE_DIRS "${FISHING_WEB_DEPS}/include/SDL2")
set(IMGUI_INCLUDE_DIRS "${FISHING_WEB_DEPS}/include/imgui" "${FISHING_WEB_DEPS}/include/stb")

# The game catches the errors of its JSON reading; without this a throw would end the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
