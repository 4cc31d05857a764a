# Run at every build (cmake -P): writes the version source, touching it only when the commit
# changed, so a rebuild without a new commit recompiles nothing.
# In: SOURCE_DIR, OUTPUT, VERSION.
set(FISHING_VERSION "${VERSION}")
set(FISHING_COMMIT "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE failed ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    set(FISHING_COMMIT "${commit}")
  endif()
endif()
configure_file("${SOURCE_DIR}/cmake/Version.cpp.in" "${OUTPUT}" @ONLY)
