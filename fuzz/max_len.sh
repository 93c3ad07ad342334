# shellcheck shell=bash
# The longest input each fuzz target is given, by target; sourced by
# fuzz/run and fuzz/merge. A match answer needs room for long lines, the
# others less.
# shellcheck disable=SC2034
declare -A max_len=([matchchk]=24576 [coverchk]=8192 [textio]=4096 [adapter]=8192)
