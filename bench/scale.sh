# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash disable=SC2154  # bench_bin and bench_tmp come from bench/lib.sh
# bench/scale.sh: the big-form benchmark's measuring, sourced by bench/run after bench/lib.sh
# (whose bench_ir, $bench_bin and $bench_tmp it uses). Defines functions; runs nothing.
#
#   scale_sizes                 the sizes measured, "P,C" each: (2,1) is the real form
#   scale_generate P C          writes the window of P pages x C controls for each builder
#                               into $bench_tmp/scale (bench_scale_gen)
#   scale_ir WHO P C PART       instructions of one part of a run of WHO (sheets, uiloader,
#                               gtkbuilder) on the (P,C) window: startup (start to first paint
#                               to exit, the whole process), showall (every page brought
#                               forward once through the tree and drawn: ScaleShowAll alone)
#                               or close (the fully shown window closed: ScaleClose alone).
#                               gtkbuilder measures startup only.
#   scale_parse_ir P C          instructions per byte of lexing and parsing the (P,C)
#                               description alone (bench_reader parse: its ParseOnce, which
#                               builds the syntax tree; the tree's destruction is left out)
# shellcheck disable=SC2034  # used by bench/run, which sources this
scale_sizes=("2,1" "10,10" "100,10" "100,100")
# shellcheck disable=SC2034
scale_programs=(bench_scale_gen bench_scale_sheets peer_scale_uiloader peer_scale_gtk)

scale_generate() {
  : "${bench_tmp:?run bench_start of bench/lib.sh first}"
  mkdir -p "$bench_tmp/scale"
  "$bench_bin/bench_scale_gen" "$1" "$2" "$bench_tmp/scale"
}

scale_ir() {
  local who=$1 p=$2 c=$3 part=$4 base mode=all toggle=()
  base=$bench_tmp/scale/scale-$p-$c
  case $part in
    startup) mode=startup ;;
    showall) toggle=(--toggle-collect='ScaleShowAll*') ;;
    close) toggle=(--toggle-collect='ScaleClose*') ;;
  esac
  case $who in
    sheets)
      if [ "$p,$c" = "2,1" ]; then
        bench_ir "scale.$who.$p.$c.$part" "${toggle[@]}" "$bench_bin/bench_scale_sheets" real "$mode"
      else
        bench_ir "scale.$who.$p.$c.$part" "${toggle[@]}" "$bench_bin/bench_scale_sheets" "$base.form" "$p" "$c" "$mode"
      fi ;;
    uiloader) bench_ir "scale.$who.$p.$c.$part" "${toggle[@]}" "$bench_bin/peer_scale_uiloader" "$base.ui" "$mode" ;;
    gtkbuilder) bench_ir "scale.$who.$p.$c.$part" "$bench_bin/peer_scale_gtk" "$base.gtk" ;;
  esac
}

scale_parse_ir() {
  local form=$bench_tmp/scale/scale-$1-$2.form ir bytes
  ir=$(bench_ir "parse.$1.$2" --toggle-collect='*ParseOnce*' "$bench_bin/bench_reader" parse "$form") || return 1
  bytes=$(wc -c <"$form")
  div "$ir" "$bytes" %.1f
  echo
}
