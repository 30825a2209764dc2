#!/usr/bin/env bash
# The window opens at the desktop's own scale: with "Xft.dpi: 192" in the X resources (a 200 %
# desktop) at 200 %, every pixel an exact square; with "Xft.dpi: 144" at 150 %, sharp bilinear
# (the headless frame scaled by that rule, at most 1 apart in a channel); with GDK_SCALE=2 and
# no Xft.dpi at 200 %.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
needs_x11_repairs "Xft.dpi is read from the X resources"

need_commands x11-xserver-utils xrdb

start_x_server 24 1400x1300
start_window_manager
headless_first_look

# Starts the program with the X resources RESOURCES and checks that it opens at STEP.
opens_at() {
  local resources=$1 step=$2 name=$3
  xrdb -load - <<<"$resources"
  set_step "$step"
  start_monostabil
  await_form "$name" 10000 "$out/first_headless.png"
  echo "ok: opened at ${shown_width}x${shown_height}"
  stop_monostabil
}

opens_at "Xft.dpi: 192" 2 dpi_192
opens_at "Xft.dpi: 144" 1.5 dpi_144
monostabil_env=(GDK_SCALE=2)
opens_at "Xft.antialias: 1" 2 gdk_scale_2
