# Packs the templates and assets/resources into share/brenzo/resources.rcc, which the app maps at start. Each file
# keeps its path in the tree, except that the kit becomes the QML module "Kit".

block()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    engine/*.qml app/*.qml games/*.qml tests/*.qml assets/resources/*)

  set(qmldir "module Kit\n")
  set(entries "<file alias=\"modules/Kit/qmldir\">${PROJECT_BINARY_DIR}/qmldir</file>\n")
  foreach(file ${files})
    set(alias ${file})
    if(file MATCHES "^engine/kit/(.+)\\.qml$")
      set(type ${CMAKE_MATCH_1})
      set(alias modules/Kit/${type}.qml)
      if(type MATCHES "^(Theme|Texts)$")
        string(APPEND qmldir "singleton ")
      endif()
      string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    endif()
    string(APPEND entries "<file alias=\"${alias}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT qmldir CONTENT "${qmldir}")
  file(CONFIGURE OUTPUT resources.qrc CONTENT "<RCC><qresource prefix=\"/\">\n${entries}</qresource></RCC>\n")

  set(pack ${BRENZO_SHARE_DIR}/brenzo/resources.rcc)
  file(MAKE_DIRECTORY ${BRENZO_SHARE_DIR}/brenzo)
  add_custom_command(OUTPUT ${pack}
    COMMAND Qt6::rcc --binary --no-compress --output ${pack}.new resources.qrc
    COMMAND ${CMAKE_COMMAND} -E rename ${pack}.new ${pack}
    DEPENDS ${files} ${PROJECT_BINARY_DIR}/resources.qrc ${PROJECT_BINARY_DIR}/qmldir
    COMMENT "Packing templates and resources")
  add_custom_target(resources DEPENDS ${pack})
endblock()
