# Imports our patched static QScintilla as QScintilla::QScintilla (include after find_package(Qt6)).
#
# The library is the one scripts/build-qscintilla.sh builds into ORVANE_QSCINTILLA_PREFIX.
# Only that prefix is searched, so a system copy of QScintilla (the stock, unpatched
# shared library) is never picked up by accident.

# Same default as the script: the environment variable, else the repository's build tree.
if(DEFINED ENV{ORVANE_QSCINTILLA_PREFIX} AND NOT "$ENV{ORVANE_QSCINTILLA_PREFIX}" STREQUAL "")
  set(_orvane_qsci_default "$ENV{ORVANE_QSCINTILLA_PREFIX}")
else()
  set(_orvane_qsci_default "${CMAKE_SOURCE_DIR}/build/deps/qscintilla")
endif()
set(ORVANE_QSCINTILLA_PREFIX "${_orvane_qsci_default}"
    CACHE PATH "Where scripts/build-qscintilla.sh installed the patched static QScintilla")

# The found paths are cached: search again when the prefix changes.
if(NOT ORVANE_QSCINTILLA_PREFIX STREQUAL "${_ORVANE_QSCINTILLA_SEARCHED_PREFIX}")
  unset(ORVANE_QSCINTILLA_INCLUDE_DIR CACHE)
  unset(ORVANE_QSCINTILLA_LIBRARY CACHE)
  set(_ORVANE_QSCINTILLA_SEARCHED_PREFIX "${ORVANE_QSCINTILLA_PREFIX}" CACHE INTERNAL "")
endif()
find_path(ORVANE_QSCINTILLA_INCLUDE_DIR
  NAMES Qsci/qsciscintilla.h
  PATHS "${ORVANE_QSCINTILLA_PREFIX}/include"
  NO_DEFAULT_PATH)
find_library(ORVANE_QSCINTILLA_LIBRARY
  NAMES libqscintilla2_qt6.a qscintilla2_qt6
  PATHS "${ORVANE_QSCINTILLA_PREFIX}/lib"
  NO_DEFAULT_PATH)
mark_as_advanced(ORVANE_QSCINTILLA_INCLUDE_DIR ORVANE_QSCINTILLA_LIBRARY)

if(NOT ORVANE_QSCINTILLA_INCLUDE_DIR OR NOT ORVANE_QSCINTILLA_LIBRARY)
  get_filename_component(_orvane_repo "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  message(FATAL_ERROR
    "The patched QScintilla was not found under ORVANE_QSCINTILLA_PREFIX "
    "(${ORVANE_QSCINTILLA_PREFIX}).\n"
    "Build it first with:\n"
    "  ${_orvane_repo}/scripts/build-qscintilla.sh \"${ORVANE_QSCINTILLA_PREFIX}\"\n"
    "then run cmake again.")
endif()

if(NOT TARGET QScintilla::QScintilla)
  # Static: QSCINTILLA_DLL must stay undefined, or the headers would ask for imported symbols.
  add_library(QScintilla::QScintilla STATIC IMPORTED)
  set_target_properties(QScintilla::QScintilla PROPERTIES
    IMPORTED_LOCATION "${ORVANE_QSCINTILLA_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${ORVANE_QSCINTILLA_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "Qt6::Widgets;Qt6::PrintSupport")
endif()
message(STATUS "QScintilla (patched, static): ${ORVANE_QSCINTILLA_LIBRARY}")
