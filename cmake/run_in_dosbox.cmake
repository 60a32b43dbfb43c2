# run_in_dosbox(<dosbox> <folder> <commands> <timeout> <status> <messages> [<cycles>])
# runs <commands>, one a line, on drive C (<folder>/c) under DOSBox with no
# window or sound, as fast as it can or at <cycles> instructions a
# millisecond, and sets <status> and <messages>. For scripts (cmake -P).
function(run_in_dosbox dosbox folder commands timeout status_variable messages_variable)
  set(cycles max)
  if(ARGC GREATER 6)
    set(cycles "fixed ${ARGV6}")
  endif()
  file(WRITE ${folder}/dosbox.conf "\
[cpu]
cycles=${cycles}
[mixer]
nosound=true
[midi]
mpu401=none
mididevice=none
[autoexec]
mount c \"${folder}/c\"
c:
${commands}exit
")
  set(ENV{SDL_VIDEODRIVER} dummy)
  set(ENV{SDL_AUDIODRIVER} dummy)
  execute_process(
    COMMAND ${dosbox} -conf ${folder}/dosbox.conf -noconsole
    WORKING_DIRECTORY ${folder} TIMEOUT ${timeout}
    RESULT_VARIABLE status OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
  set(${status_variable} "${status}" PARENT_SCOPE)
  set(${messages_variable} "${messages}" PARENT_SCOPE)
endfunction()
