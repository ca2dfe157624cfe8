#!/bin/sh
# The window against a sound server that stops answering, goes away and comes
# back: runs vorel-soundbench (autoplay, sound on, a 2 ms probe on the window's
# thread) against a PulseAudio server of its own, and meanwhile
#   10 s  stops the server (SIGSTOP) for 21 s, then lets it go on;
#   40 s  kills it; 46 s starts it again (an outage of 6 s);
#   60 s  kills it; 75 s starts it again (15 s);
# and prints the longest unanswered moment in each phase, and whether the
# game's stream was back on the server after each restart.
#   stall.sh build/default/tools/soundbench/vorel-soundbench
set -eu
bench=$1
scratch=$(mktemp -d /tmp/soundstall-XXXXXX)
mkdir -m 700 "$scratch/run"
export XDG_RUNTIME_DIR="$scratch/run" HOME="$scratch" PULSE_RUNTIME_PATH="$scratch/run/pulse"
unset PULSE_SERVER
server() {
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        -L module-native-protocol-unix -L "module-null-sink sink_name=stall rate=48000" >/dev/null 2>&1 &
    pa=$!
    i=0; until pactl info >/dev/null 2>&1 || [ $i -ge 50 ]; do sleep 0.1; i=$((i+1)); done
}
streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }
server
"$bench" --seconds 90 >"$scratch/gaps" &
bench_pid=$!
t0=$(date +%s.%N)
at() { sleep "$(echo "$1 - ($(date +%s.%N) - $t0)" | bc)"; }
phase() { echo "$(date +%s.%N) $1" >>"$scratch/phases"; }
phase running
at 10; phase stopped; kill -STOP $pa
at 31; kill -CONT $pa; phase running-again
at 40; phase absent-6s; kill -KILL $pa; wait $pa 2>/dev/null || true
at 46; server; phase restarted
at 52; echo "after 6 s away: game streams on the server: $(streams)"
at 60; phase absent-15s; kill -KILL $pa; wait $pa 2>/dev/null || true
at 75; server; phase restarted-again
at 81; echo "after 15 s away: game streams on the server: $(streams)"
wait $bench_pid || true
kill $pa 2>/dev/null || true
awk 'NR==FNR { t[NR]=$1; name[NR]=$2; n=NR; next }
     { p=0; for (i=1;i<=n;i++) if ($1>=t[i]) p=i; if ($2>worst[p]) worst[p]=$2; games=$3 }
     END { for (i=1;i<=n;i++) printf "%-16s longest unanswered moment %7.1f ms\n", name[i], worst[i];
           printf "games played: %d\n", games }' "$scratch/phases" "$scratch/gaps"
rm -rf "$scratch"
