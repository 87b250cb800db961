# Debian's hardening, as dpkg-buildflags gives it to every package: fortified
# library calls, the stack protector, format checks, read-only relocations
# bound at start (relro, bind-now). Position-independent executables are the
# compiler's default on Debian. The build type keeps its own optimisation and
# debug information, so the -O and -g words are left out.
#
# Given to the program and the libraries it is built from, not to the tests:
# they may ignore what a fortified call returns on purpose.
function(flumox_use_debian_build_flags)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT DPKG_BUILDFLAGS)
        message(STATUS "dpkg-buildflags not found (dpkg-dev): built without Debian's hardening flags")
        return()
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
        set(${kind} ${flags})
    endforeach()
    foreach(target ${ARGN})
        if(NOT TARGET ${target})
            continue()
        endif()
        target_compile_options(${target} PRIVATE ${CPPFLAGS} ${CXXFLAGS})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_options(${target} PRIVATE ${LDFLAGS})
        endif()
    endforeach()
    string(JOIN " " shown ${CPPFLAGS} ${CXXFLAGS} ${LDFLAGS})
    message(STATUS "Debian build flags for the program: ${shown}")
endfunction()
