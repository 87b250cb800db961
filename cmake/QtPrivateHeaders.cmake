# Qt 6.4 hands out the Wayland display and a window's xdg_toplevel only
# through its platform's native interface, which only its private headers
# declare (Debian: qt6-base-private-dev). Without them the game builds all the
# same and loses the Wayland glue that needs them: the smallest size counted
# with Qt's own title bar, and the watch on the outputs' scales.
#
# Sets FLUMOX_QT_PRIVATE_HEADERS to whether they are used. Qt 6.4 defines
# Qt6::GuiPrivate whether or not the headers are installed, so the header
# itself is looked for.
option(FLUMOX_QT_PRIVATE "Use Qt's private headers (qt6-base-private-dev) for the Wayland glue that needs them" ON)
set(FLUMOX_QT_PRIVATE_HEADERS OFF)
if(FLUMOX_QT_PRIVATE AND TARGET Qt6::GuiPrivate)
    get_target_property(private_dirs Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
    find_file(native_interface_header qpa/qplatformnativeinterface.h PATHS ${private_dirs} NO_DEFAULT_PATH NO_CACHE)
    if(native_interface_header)
        set(FLUMOX_QT_PRIVATE_HEADERS ON)
    endif()
endif()
if(NOT FLUMOX_QT_PRIVATE_HEADERS)
    message(STATUS "Qt's private headers not used (qt6-base-private-dev): built without the Wayland minimum size and output-scale watch")
endif()
