# --version: the project's version and the commit, looked up at every build.
set(version_source "${CMAKE_BINARY_DIR}/generated/Version.cpp")
add_custom_target(fishing_version
    COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${version_source}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WriteVersion.cmake
    BYPRODUCTS "${version_source}"
    COMMENT "Looking up the game's commit")
target_sources(fishing PRIVATE "${version_source}")
add_dependencies(fishing fishing_version)
