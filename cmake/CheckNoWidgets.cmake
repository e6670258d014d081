# The engine's layers (log..update) include no Qt Widgets header either:
# <QtWidgets/...> compiles there, since Qt's include root comes with Core.
# Run at configure time and, as the test engine_includes_no_widgets, with
#   cmake -DVYR_SOURCE_DIR=<tree> -P CheckNoWidgets.cmake
if(NOT VYR_SOURCE_DIR)
  set(VYR_SOURCE_DIR ${PROJECT_SOURCE_DIR})
endif()
set(vyr_widget_includes "")
foreach(layer log platform core crypto vault sync backup update)
  file(GLOB_RECURSE vyr_layer_sources ${VYR_SOURCE_DIR}/src/${layer}/*.cpp ${VYR_SOURCE_DIR}/src/${layer}/*.h)
  foreach(f ${vyr_layer_sources})
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]QtWidgets([/>\"])")
    if(hits)
      list(APPEND vyr_widget_includes "${f}: ${hits}")
    endif()
  endforeach()
endforeach()
if(vyr_widget_includes)
  string(REPLACE ";" "\n  " listed "${vyr_widget_includes}")
  message(FATAL_ERROR "Qt Widgets headers in the engine's layers (log..update):\n  ${listed}")
endif()
