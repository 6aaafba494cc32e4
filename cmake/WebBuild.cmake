# The browser build's side of the project: the header-only libraries taken
# from the system's include folder one by one (never the whole folder, whose
# C library headers are not the browser's), the browser's own libraries, and
# the page around the game (ww_web_page).

set(WW_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WW_WEB_INCLUDE})
foreach(header_dir fmt glm nlohmann stb CLI)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "the browser build needs the headers in /usr/include/${header_dir} (scripts/deps.sh installs them)")
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${WW_WEB_INCLUDE}/${header_dir} SYMBOLIC)
endforeach()

add_library(ww_web_headers INTERFACE)
target_include_directories(ww_web_headers SYSTEM INTERFACE ${WW_WEB_INCLUDE})
target_compile_definitions(ww_web_headers INTERFACE FMT_HEADER_ONLY)
foreach(alias fmt::fmt glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${alias} ALIAS ww_web_headers)
endforeach()

# Exceptions are part of the game's error handling (the command line, the
# scene files), so they are compiled in, as the browser's own exceptions.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
add_compile_definitions(WW_ASSET_DIR="/assets")

set(WW_OPENAL "-lopenal")
set(WW_GLES "")
set(WW_WINDOW_LIBS "")
set(WW_FONT_DIR /usr/share/fonts/truetype/dejavu)

# The game as a page: whirlwind.js/.wasm/.data beside web/'s page, service
# worker and manifest, copied into the build folder so it can be served as is,
# and the icons drawn there by scripts/web-icons.mjs.
function(ww_web_page target)
  set(assets ${CMAKE_SOURCE_DIR}/assets)
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web,node
    -sEXPORTED_RUNTIME_METHODS=callMain,FS,ccall
    -sEXPORTED_FUNCTIONS=_main,_whirlwind_match_status
    "SHELL:--preload-file ${assets}@/assets"
    "SHELL:--preload-file ${WW_FONT_DIR}/DejaVuSans.ttf@${WW_FONT_DIR}/DejaVuSans.ttf"
    "SHELL:--preload-file ${WW_FONT_DIR}/DejaVuSans-Bold.ttf@${WW_FONT_DIR}/DejaVuSans-Bold.ttf")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${assets}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  set(copies)
  foreach(page_file ${page_files})
    get_filename_component(name ${page_file} NAME)
    set(copy ${CMAKE_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${page_file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${page_file} ${copy})
    list(APPEND copies ${copy})
  endforeach()
  # The icons (SVG, and the PNGs a home screen takes) drawn from one description at build time.
  find_program(WW_NODE node REQUIRED)
  set(icons ${CMAKE_BINARY_DIR}/icon.svg ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png)
  add_custom_command(OUTPUT ${icons} DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-icons.mjs
                     COMMAND ${WW_NODE} ${CMAKE_SOURCE_DIR}/scripts/web-icons.mjs ${CMAKE_BINARY_DIR})
  list(APPEND copies ${icons})
  add_custom_target(${target}_page DEPENDS ${copies})
  add_dependencies(${target} ${target}_page)
endfunction()
