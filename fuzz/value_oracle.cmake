# The fuzzers' value oracle as a library of its own, for the fuzz targets and
# the calc tests: GMP and MPFR, and the headers of src/ for calc/number.h (the
# types it compares and the limits), but nothing of orvanti_calc.
if(NOT TARGET orvanti_value_oracle)
    if(NOT TARGET PkgConfig::MPFR)
        pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
    endif()
    add_library(orvanti_value_oracle STATIC ${CMAKE_CURRENT_LIST_DIR}/value_oracle.cpp)
    target_include_directories(orvanti_value_oracle
        PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvanti_value_oracle
        PUBLIC PkgConfig::GMPXX PkgConfig::MPFR PRIVATE orvanti_build_options)
    set_target_properties(orvanti_value_oracle PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()
