# What the Windows build adds to the program (scripts/windows.sh cross-builds it): a GUI
# program with its icon and version information compiled in, and Qt's French catalogue
# inside it, since a static Qt has no directory of catalogues. The executables link
# statically (see mingw-w64.cmake), so they import only system DLLs.
set_target_properties(orvanti PROPERTIES WIN32_EXECUTABLE ON)
# Stripped when linked: strip afterwards would write its own time into the header.
target_link_options(orvanti PRIVATE -s)

set(ORVANTI_ICON ${PROJECT_SOURCE_DIR}/resources/icone.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/orvanti.rc.in ${PROJECT_BINARY_DIR}/orvanti.rc @ONLY)
target_sources(orvanti PRIVATE ${PROJECT_BINARY_DIR}/orvanti.rc)

# The build machine's copy of the catalogue: the same file on every system.
find_file(ORVANTI_QTBASE_FR qtbase_fr.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_source_files_properties(${ORVANTI_QTBASE_FR} PROPERTIES QT_RESOURCE_ALIAS qtbase_fr.qm)
qt_add_resources(orvanti_ui orvanti_translations PREFIX /translations FILES ${ORVANTI_QTBASE_FR})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/ui/translations.cpp TARGET_DIRECTORY orvanti_ui
             APPEND PROPERTY COMPILE_DEFINITIONS ORVANTI_TRANSLATIONS_DIR=":/translations")
