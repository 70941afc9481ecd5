# Install rules and the Debian package (include once, after add_executable(orvane ...)).
#
# `cmake --install` puts the program, its desktop entry, its icon in the hicolor theme and its
# AppStream metainfo in their standard places under the prefix; `cpack` (the build's
# CPackConfig.cmake) makes a .deb of the same files. Only these are installed: tests and
# benchmarks never are.
#
# Two components, each its own Debian package: `main` (orvane: everything but the live preview's
# engine) and, where Qt WebEngine was found, `preview` (orvane-preview: the engine's module, which
# the program loads when the preview is first shown). The main package recommends the preview one,
# so that Qt WebEngine and its few hundred megabytes stay a choice.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME main)

# The application's id: the desktop entry's file name, the icon's name and the AppStream component
# id. CQuenApp::SetIdentity gives Qt the same name as the desktop file name.
set(ORVANE_APP_ID "example.orvane.Orvane")
# The date of the release PROJECT_VERSION names, for the metainfo's release entry; change the two
# together.
set(ORVANE_RELEASE_DATE "2026-12-22")

set(_orvane_packaging "${CMAKE_CURRENT_SOURCE_DIR}/packaging")
set(_orvane_icons "${CMAKE_CURRENT_SOURCE_DIR}/resources/icons")

install(TARGETS orvane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${_orvane_packaging}/${ORVANE_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

configure_file("${_orvane_packaging}/${ORVANE_APP_ID}.metainfo.xml.in"
               "${CMAKE_CURRENT_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icon: the SVG source as the scalable one, and every size drawn from it
# (resources/icons/hicolor/<size>/apps/orvane.png), each under the application's id.
install(FILES "${_orvane_icons}/orvane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${ORVANE_APP_ID}.svg")
file(GLOB _orvane_icon_sizes CONFIGURE_DEPENDS RELATIVE "${_orvane_icons}/hicolor"
     "${_orvane_icons}/hicolor/*/apps/orvane.png")
foreach(_icon IN LISTS _orvane_icon_sizes)
  get_filename_component(_icon_dir "${_icon}" DIRECTORY)
  install(FILES "${_orvane_icons}/hicolor/${_icon}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_icon_dir}"
          RENAME "${ORVANE_APP_ID}.png")
endforeach()

# Debian wants the licence of every package under /usr/share/doc/<package>.
install(FILES "${_orvane_packaging}/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/orvane")
if(TARGET orvane_preview_qt)
  install(FILES "${_orvane_packaging}/copyright"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/orvane-preview" COMPONENT preview)
endif()

# The Debian packages: orvane_<version>_<arch>.deb and orvane-preview_<version>_<arch>.deb, their
# dependencies computed from the binaries by dpkg-shlibdeps (the patched QScintilla is linked in, so
# none of Debian's qscintilla packages is needed), the binaries stripped.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "orvane")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <orvane@orvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hand-coding HTML editor")
# Debian's long description: lines of at most 80 characters, paragraphs apart.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Orvane is an editor for writing HTML by hand. Several documents are open at"
  "once inside one main window, and about ninety commands from the menus,"
  "accelerator keys and the toolbar insert HTML elements at the caret; the rest"
  "of the markup is written by hand."
  ""
  "Orvane never parses or rewrites a document: the bytes that were not edited"
  "stay exactly as they were, line endings and all.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "editors")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# Directories 0755 and files 0644 (0755 for the program) in the package, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL main)
set(CPACK_DEBIAN_MAIN_PACKAGE_NAME "orvane")
set(CPACK_DEBIAN_MAIN_FILE_NAME "DEB-DEFAULT")
if(TARGET orvane_preview_qt)
  list(APPEND CPACK_COMPONENTS_ALL preview)
  set(CPACK_DEBIAN_MAIN_PACKAGE_RECOMMENDS "orvane-preview")
  set(CPACK_DEBIAN_PREVIEW_PACKAGE_NAME "orvane-preview")
  set(CPACK_DEBIAN_PREVIEW_FILE_NAME "DEB-DEFAULT")
  set(CPACK_DEBIAN_PREVIEW_PACKAGE_SECTION "editors")
  # The module is of this very build: its program, of the same version.
  set(CPACK_DEBIAN_PREVIEW_PACKAGE_DEPENDS "orvane (= ${PROJECT_VERSION})")
  set(CPACK_COMPONENT_PREVIEW_DESCRIPTION "live preview for the Orvane HTML editor\n"
    "Shows the HTML document being edited in Orvane rendered by Qt WebEngine, in a pane beside\n"
    "the document, updated as it is typed. Orvane loads it when View > Live Preview is first\n"
    "chosen; without it, Orvane runs and says that the preview is not installed.")
endif()
include(CPack)
