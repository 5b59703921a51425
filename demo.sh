#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts the tool against a simulated
# pedal unit (for anyone without the pedal set).
exec "$(dirname "$0")/run.sh" --demo "$@"
