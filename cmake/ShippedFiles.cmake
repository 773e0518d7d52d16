# What ships beside the executable, read from res/GameFacts.h so that every name is written once:
#   ZORVAN_IMAGE_FILES     the picture names in image/ (each also ships as <name>@2x.<ext>)
#   ZORVAN_ICON_SIZES      the application icon's sizes
#   ZORVAN_SHIPPED_FILES   every shipped file relative to the executable's folder
#   ZORVAN_SHIPPED_SOURCES the file in the source tree for each, in the same order
# The build tree places them beside the executable (target zorvan_shipped_files), the install and
# the package take them from these lists, and shipped_files.sh in the build folder gives the same
# lists to the shell tests.

set(facts_header ${PROJECT_SOURCE_DIR}/res/GameFacts.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${facts_header})
file(READ ${facts_header} facts_text)

# The string of `constexpr char <name>[] = "...";` in the header.
function(zorvan_fact_string name out)
  if(NOT facts_text MATCHES "constexpr char ${name}\\[\\] = \"([^\"]*)\";")
    message(FATAL_ERROR "res/GameFacts.h has no ${name}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

zorvan_fact_string(kImageFolder image_folder)
zorvan_fact_string(kIconFolder icon_folder)
zorvan_fact_string(kHelpPage help_page)
zorvan_fact_string(kIconFilePrefix icon_prefix)
zorvan_fact_string(kIconFileSuffix icon_suffix)

# Without the ';' that ends each line, which a CMake list would split on.
string(REGEX MATCHALL "constexpr char k[A-Za-z]+Image\\[\\] = \"[^\"]+\"" image_lines "${facts_text}")
set(ZORVAN_IMAGE_FILES)
foreach(line ${image_lines})
  string(REGEX REPLACE ".*= \"([^\"]+)\"" "\\1" name "${line}")
  list(APPEND ZORVAN_IMAGE_FILES ${name})
endforeach()
if(NOT facts_text MATCHES "kIconSizes = {([0-9, ]+)};")
  message(FATAL_ERROR "res/GameFacts.h has no kIconSizes")
endif()
string(REPLACE ", " ";" ZORVAN_ICON_SIZES "${CMAKE_MATCH_1}")
list(LENGTH ZORVAN_IMAGE_FILES image_count)
if(NOT image_count EQUAL 7)
  message(FATAL_ERROR "res/GameFacts.h: ${image_count} pictures read, not 7: ${ZORVAN_IMAGE_FILES}")
endif()

set(ZORVAN_SHIPPED_FILES)
set(ZORVAN_SHIPPED_SOURCES)
# Each picture ships with its double-size file, <name>@2x.<ext>, drawn on 2x screens.
foreach(name ${ZORVAN_IMAGE_FILES})
  string(REGEX REPLACE "\\.([^.]+)$" "@2x.\\1" double_size ${name})
  foreach(file ${name} ${double_size})
    list(APPEND ZORVAN_SHIPPED_FILES ${image_folder}${file})
    list(APPEND ZORVAN_SHIPPED_SOURCES ${PROJECT_SOURCE_DIR}/res/${image_folder}${file})
  endforeach()
endforeach()
set(ZORVAN_ICON_FILES)
foreach(size ${ZORVAN_ICON_SIZES})
  set(icon ${icon_folder}${icon_prefix}${size}${icon_suffix})
  list(APPEND ZORVAN_ICON_FILES ${PROJECT_SOURCE_DIR}/res/${icon})
  list(APPEND ZORVAN_SHIPPED_FILES ${icon})
  list(APPEND ZORVAN_SHIPPED_SOURCES ${PROJECT_SOURCE_DIR}/res/${icon})
endforeach()
list(APPEND ZORVAN_SHIPPED_FILES ${help_page})
list(APPEND ZORVAN_SHIPPED_SOURCES ${PROJECT_SOURCE_DIR}/${help_page})

# The executable finds them beside itself, in the build tree as installed.
set(placed_files)
foreach(file source IN ZIP_LISTS ZORVAN_SHIPPED_FILES ZORVAN_SHIPPED_SOURCES)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${CMAKE_BINARY_DIR}/${file}
    DEPENDS ${source})
  list(APPEND placed_files ${CMAKE_BINARY_DIR}/${file})
endforeach()
add_custom_target(zorvan_shipped_files ALL DEPENDS ${placed_files}
  COMMENT "Placing the artwork, the icons and the help page beside the executable")

list(JOIN ZORVAN_SHIPPED_FILES " " shipped_words)
list(JOIN ZORVAN_IMAGE_FILES " " image_words)
list(JOIN ZORVAN_ICON_SIZES " " icon_size_words)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/shipped_files.sh CONTENT
  "# shellcheck shell=bash\n# Written by cmake/ShippedFiles.cmake from res/GameFacts.h.\n# shellcheck disable=SC2034\nshipped_files=(${shipped_words})\nimage_files=(${image_words})\nicon_sizes=(${icon_size_words})\n"
  @ONLY)
