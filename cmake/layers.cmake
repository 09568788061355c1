# The modules, in the order they may use each other: one line per module with
# its name, its kind and its folders under src/ (tests/<folder>,
# tests/support/<folder> and tests/fuzz/<folder> follow the same module), or
# under tests/ (folders or single files) for the test harness. src/CMakeLists.txt builds
# the folders that exist from this table and cmake/check_includes.cmake
# checks every include against it.
#
# engine   uses only engine modules listed before it
# support  the test harness: engine modules only; everyone may use it
# shared   the engine and the shared modules listed before it
# mode     the engine and every shared module, never another mode
# top      anything
# server   only the engine modules named in PETANQUE_SERVER_USES; any test
#          may use it (tests run the real server)
set(PETANQUE_LAYERS
  "core        engine  engine/core"
  "physics     engine  engine/physics"
  "render      engine  engine/render"
  "ui          engine  engine/ui"
  "audio       engine  engine/audio"
  "input       engine  engine/input"
  "platform    engine  engine/platform"
  "services    engine  engine/services"
  "realtime_protocol engine engine/services/realtime/protocol"
  "realtime    engine  engine/services/realtime"
  "support     support tests/support tests/fuzz/driver tests/fuzz/fuzz_seeds.h"
  "profile     shared  profile"
  "play        shared  play"
  "field       shared  field"
  "editor      shared  editor"
  "room        shared  room"
  "menu        mode    menu"
  "match       mode    match"
  "tutorial    mode    tutorial"
  "training    mode    training"
  "lobby       mode    lobby"
  "multiplayer mode    multiplayer multiplayer_play"
  "app         top     app"
  "fuzz        top     tests/fuzz"
  "server      server  server"
)
# The room server speaks the realtime protocol and nothing of the game.
set(PETANQUE_SERVER_USES core realtime_protocol)

# petanque_layer(LINE NAME KIND FOLDERS): the fields of one line of the table.
function(petanque_layer line out_name out_kind out_folders)
  string(STRIP "${line}" line)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(POP_FRONT fields name kind)
  set(${out_name} ${name} PARENT_SCOPE)
  set(${out_kind} ${kind} PARENT_SCOPE)
  set(${out_folders} "${fields}" PARENT_SCOPE)
endfunction()

# petanque_nested_folders(DIR OUT): the folders of other modules inside DIR,
# whose sources belong to those modules and not to DIR's.
function(petanque_nested_folders dir out)
  set(nested)
  foreach(line IN LISTS PETANQUE_LAYERS)
    petanque_layer("${line}" name kind folders)
    foreach(f IN LISTS folders)
      string(FIND "${f}" "${dir}/" at)
      if(at EQUAL 0)
        list(APPEND nested ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} "${nested}" PARENT_SCOPE)
endfunction()
