#!/usr/bin/env bash
# Runs a command and fails unless it ends with the given status; prints what it printed.
# Usage: expect_status.sh STATUS COMMAND...
want=$1
shift
status=0
"$@" 2>&1 || status=$?
if [ "$status" != "$want" ]; then
    echo "ended with status $status, not $want"
    exit 1
fi
