# Install rules and the Debian package (include once, after add_executable(orvane ...)).
#
# `cmake --install` puts the program, its desktop entry, its icon in the hicolor theme and its
# AppStream metainfo in their standard places under the prefix; `cpack` (the build's
# CPackConfig.cmake) makes a .deb of the same files. Only these are installed: tests and
# benchmarks never are.
include(GNUInstallDirs)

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

# The Debian package: orvane_<version>_<arch>.deb, its dependencies computed from the binary by
# dpkg-shlibdeps (the patched QScintilla is linked in, so none of Debian's qscintilla packages is
# needed), the binary stripped.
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
include(CPack)
