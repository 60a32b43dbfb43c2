# Runs DOS commands under DOSBox with no window and no sound device:
#   run_in_dosbox(<dosbox> <folder> <commands> <timeout> <status> <messages>
#                 [<cycles>])
# mounts <folder>/c as drive C, runs <commands> there (one a line), exits,
# and sets <status> and <messages> to DOSBox's exit status and output. It
# runs as fast as it can, or at <cycles> instructions a millisecond of the
# emulated machine's time. A script (cmake -P) includes it.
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
