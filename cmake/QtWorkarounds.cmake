# The X11 and Wayland glue (ui/window_system/) mends faults of the Qt it is
# proven on, the versions FLUMOX_QT_PROVEN_VERSIONS lists (the same as the
# table in qt_workarounds.cpp, which a unit test holds to it). With another Qt
# the glue is built but leaves the toolkit alone, and says so once in the
# debug log; it checks the Qt it runs on as well.
#
# Qt 6.4 hands out the Wayland display and a window's xdg_toplevel only
# through its platform's native interface, which only its private headers
# declare (Debian: qt6-base-private-dev). Without them, or with another Qt,
# the game builds all the same without the glue that needs them: the smallest
# size counted with Qt's own title bar, and the watch on the outputs' scales.
# Qt 6.4 defines Qt6::GuiPrivate whether or not the headers are installed, so
# the header itself is looked for.
#
# Sets FLUMOX_QT_PROVEN and FLUMOX_QT_PRIVATE_HEADERS.
set(FLUMOX_QT_PROVEN_VERSIONS 6.4.2 CACHE STRING "The Qt versions whose faults the window-system glue is proven to mend")
option(FLUMOX_QT_PRIVATE "Use Qt's private headers (qt6-base-private-dev) for the Wayland glue that needs them" ON)

set(FLUMOX_QT_PROVEN OFF)
if(Qt6_VERSION IN_LIST FLUMOX_QT_PROVEN_VERSIONS)
    set(FLUMOX_QT_PROVEN ON)
else()
    message(STATUS "Qt ${Qt6_VERSION}: the X11 and Wayland workarounds, proven on Qt ${FLUMOX_QT_PROVEN_VERSIONS}, are left out")
endif()

set(FLUMOX_QT_PRIVATE_HEADERS OFF)
if(FLUMOX_QT_PROVEN AND FLUMOX_QT_PRIVATE AND TARGET Qt6::GuiPrivate)
    get_target_property(private_dirs Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
    find_file(native_interface_header qpa/qplatformnativeinterface.h PATHS ${private_dirs} NO_DEFAULT_PATH NO_CACHE)
    if(native_interface_header)
        set(FLUMOX_QT_PRIVATE_HEADERS ON)
    endif()
endif()
if(FLUMOX_QT_PROVEN AND NOT FLUMOX_QT_PRIVATE_HEADERS)
    message(STATUS "Qt's private headers not used (qt6-base-private-dev): built without the Wayland minimum size and output-scale watch")
endif()
